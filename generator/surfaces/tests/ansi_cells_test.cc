#include "generator/surfaces/ansi_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bbs {
namespace {

// Each cell as "glyph fore/back", a "*" after it when it blinks, "_" for one nothing was put in.
std::string Describe(const std::vector<ShownCell>& cells) {
  std::string text;
  for (const ShownCell& cell : cells) {
    if (!text.empty()) text += ' ';
    if (!cell.written) {
      text += '_';
      continue;
    }
    text += static_cast<char>(cell.byte);
    text += std::to_string(cell.fore) + "/" + std::to_string(cell.back);
    if (cell.blink) text += '*';
  }
  return text;
}

std::string Repeated(const std::string& text, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

// Rows read one after another by one reader, so that the colours carry over as they do on a
// terminal; each expectation derived by hand from the sequences.
TEST(AnsiRowCells, ShowsEachCellAsATextModeTerminalDoes) {
  const struct {
    const char* row;
    std::string cells;
  } rows[] = {
      {"ab", "a7/0 b7/0"},
      {"\x1B[0;1;34;40mx\x1B[0;37;44my", "x9/0 y7/1"},
      {"z", "z7/1"},  // the colours carry into the next row
      {"\x1B[0;1;5;33mq\x1B[mr", "q14/0* r7/0"},
      {"\x1B[1;30md\x1B[22me", "d8/0 e0/0"},
      {"\x1B[0;7;31;42mv\x1B[27mw", "v2/4 w4/2"},
      {"\x1B[0;93;104mh\x1B[39;49mi", "h14/9 i7/0"},
      {"\x1B[3Ca\x1B[2Cb", "_ _ _ a7/0 _ _ b7/0"},
      {"abc\x1B[2Dx", "a7/0 x7/0 c7/0"},
      // A step back stops at the first column, one forward at the 80th.
      {"\x1B[5Dy\x1B[200Cz", "y7/0 " + Repeated("_ ", 78) + "z7/0"},
      // Control bytes and sequences that are no colour or cursor step show nothing.
      {"\x01\x0C\x02k\x7F\x1B[2J\x1B[?25l\x1B(Bl\x1B[38;5;200mm\x1B[1", "k7/0 l7/0 m7/0"},
      {"\x1B[0;1;37m", ""},
      {"n", "n15/0"},
  };
  AnsiRowCells reader;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.row);
    EXPECT_EQ(Describe(reader.Read(r.row)), r.cells);
  }
}

}  // namespace
}  // namespace bbs
