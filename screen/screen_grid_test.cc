/*
 * Checks how the grid is turned into text and how CP437 bytes and Unicode characters convert into
 * each other, with blanks, byte 0 and broken UTF-8 as the edge cases.
 */
#include "screen/screen_grid.h"

#include <gtest/gtest.h>

#include "text/cp437.h"

namespace bbs {
namespace {

TEST(ScreenGridTest, Utf8TextEndsAtTheLastRowWithACharacter) {
  ScreenGrid grid;
  EXPECT_EQ(grid.ToUtf8Text(), "");
  grid.at(2, 3).ch = 0xC9;  // ╔
  grid.at(2, 4).ch = 0x16;  // ▬, a control byte shown as its glyph
  grid.at(4, 80).ch = 'z';
  grid.at(5, 1) = Cell{' ', 7, 4};  // a coloured blank is no character
  grid.at(3, 1).ch = 0;             // byte 0 shows as a blank
  // Row 1 gives an empty line, row 3 too since its byte 0 is trimmed, and the coloured blank in
  // row 5 adds no line.
  EXPECT_EQ(grid.ToUtf8Text(), "\n  \u2554\u25ac\n\n" + std::string(79, ' ') + "z\n");
}

TEST(ScreenGridTest, RowTextKeepsTrailingBlanksAndRawBytes) {
  ScreenGrid grid;
  grid.at(1, 2).ch = 0xDB;
  EXPECT_EQ(grid.RowText(1), " \xdb" + std::string(78, ' '));
}

TEST(Cp437Test, GlyphsBothWays) {
  struct Case {
    uint8_t byte;
    char32_t glyph;
  };
  for (Case c : {Case{0x01, 0x263A}, Case{0x16, 0x25AC}, Case{0x7F, 0x2302}, Case{0x80, 0x00C7},
                 Case{0xB0, 0x2591}, Case{0xDB, 0x2588}, Case{0xFE, 0x25A0}, Case{0xFF, 0x00A0},
                 Case{'A', 'A'}}) {
    EXPECT_EQ(Cp437Glyph(c.byte), c.glyph) << int(c.byte);
    EXPECT_EQ(Cp437FromCodePoint(c.glyph), c.byte) << int(c.byte);
  }
  // Byte 0 is tested one way only, since it shares its glyph with the blank.
  EXPECT_EQ(Cp437Glyph(0), U' ');
  EXPECT_EQ(Cp437FromCodePoint(0x20AC), std::nullopt);
}

TEST(Cp437Test, Utf8ConversionsBothWays) {
  EXPECT_EQ(Utf8ToCp437("\u2554\u2550\u2557 \u25a0 \u00e9"), "\xc9\xcd\xbb \xfe \x82");
  EXPECT_EQ(Utf8ToCp437("a\u20acb\xff"), "a?b?");  // no glyph, a stray byte
  // Each of the two bytes of the unfinished sequence gives its own question mark.
  EXPECT_EQ(Utf8ToCp437("x\xe2\x95"), "x??");      // cut off
  EXPECT_EQ(Cp437ToUtf8("\x01\xb3\x7f"), "\u263a\u2502\u2302");
}

}  // namespace
}  // namespace bbs
