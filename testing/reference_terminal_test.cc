// The reference terminal must see what a real terminal would and flag what the consoles must
// never send; if it did not, the painter and console tests that rely on it would prove nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/reference_terminal.h"

namespace bbs {
namespace {

struct ShownCase {
  const char* name;
  std::string bytes;
  int column;
  ReferenceCell shown;
};

TEST(ReferenceTerminalTest, ShowsGlyphsInTheirColors) {
  const ShownCase cases[] = {
      {"bright on blue", "\x1b[0;93;44mA", 1, {U'A', 1, {14, 1, false}}},
      {"blinking red on the default", "\x1b[5;31mB", 1, {U'B', 1, {4, kTerminalDefault, true}}},
      {"glyph of the control range", "\x1b[37;40m\u25ac", 1, {U'\u25ac', 1, {7, 0, false}}},
      {"after a step right", "\x1b[3C\x1b[96;46mx", 4, {U'x', 1, {11, 3, false}}},
      {"erased in brown", "\x1b[43m\x1b[5X", 5, {U' ', 1, {kTerminalDefault, 6, false}}},
  };
  for (const ShownCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReferenceTerminal terminal;
    terminal.Feed(c.bytes);
    ReferenceCell got = terminal.at(1, c.column);
    EXPECT_EQ(got.glyph, c.shown.glyph);
    EXPECT_EQ(got.width, c.shown.width);
    EXPECT_EQ(got.colors, c.shown.colors);
  }
}

struct FaultCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> faults;
};

TEST(ReferenceTerminalTest, FlagsWhatOnlyShowsWithBackColorEraseAndEveryForeignByte) {
  const FaultCase cases[] = {
      {"clear in the default colours", "\x1b[0m\x1b[H\x1b[2J", {}},
      {"erase in a coloured background",
       "\x1b[44m\x1b[3X",
       {"erase in a coloured background at row 1, columns 1 to 3", "sequence CSI 3X"}},
      {"clear in black",
       "\x1b[40m\x1b[2J",
       {"erase in a coloured background at row 1, columns 1 to 80"}},  // and the rows below
      {"scroll in a coloured background",
       "\x1b[25H\x1b[41m\n",
       {"scroll in a coloured background at row 1, columns 1 to 80"}},
      {"shift out", "a\x0e", {"control byte 14"}},
      {"delete", "a\x7f", {"control byte 127"}},
      {"backspace", "ab\b", {"control byte 8"}},
      {"window title", "\x1b]2;x\a", {"OSC string"}},
      {"cursor up", "\x1b[5A", {"sequence CSI 5A"}},
      {"lone escape",
       "\x1b"
       "7",
       {"escape ESC 7"}},
  };
  for (const FaultCase& c : cases) {
    SCOPED_TRACE(c.name);
    ReferenceTerminal terminal;
    terminal.Feed(c.bytes);
    std::vector<std::string> faults = terminal.faults();
    if (faults.size() > c.faults.size()) faults.resize(c.faults.size());
    EXPECT_EQ(faults, c.faults);
  }
}

TEST(ReferenceTerminalTest, DifferencesNameTheCellAndBothSides) {
  ScreenGrid grid;
  grid.at(1, 1) = Cell{'A', 14, 1};
  ReferenceTerminal terminal;
  terminal.Feed("\x1b[0;93;44mA");
  // The other cells show the terminal's own background, which is not the grid's black.
  EXPECT_EQ(terminal.DifferencesFrom(grid).size(), 1999u);
  grid.at(1, 1).fore = 30;  // blinking yellow
  EXPECT_EQ(terminal.DifferencesFrom(grid)[0],
            "cell 1,1: shows U+0041 fore 14 back 1, the grid holds U+0041 fore 14 back 1 blinking");
}

}  // namespace
}  // namespace bbs
