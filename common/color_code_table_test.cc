#include "common/color_code_table.h"

#include <gtest/gtest.h>

#include <string>

namespace bbs {
namespace {

// The sequence a text-mode colour calls for: reset, bright, blinking, then the foreground, whose
// ANSI digit swaps red and blue against the text-mode order.
std::string SequenceForColor(int color) {
  static const char kAnsiDigit[] = "04261537";
  std::string sequence = "\x1B[0";
  if (color % 16 >= 8) sequence += ";1";
  if (color >= 16) sequence += ";5";
  return sequence + ";3" + kAnsiDigit[color % 8] + "m";
}

TEST(ColorCodeTableTest, TheKthCodeShowsColorKThenKPlusOne) {
  const auto& table = ColorCodeTable();
  for (int k = 1; k <= kColorCodeCount; ++k) {
    const ColorCode& entry = table[k - 1];
    int color = k <= 15 ? k : k + 1;
    EXPECT_EQ(entry.code, static_cast<char>(64 + k));
    EXPECT_EQ(entry.color, color) << entry.code;
    EXPECT_EQ(entry.ansi, SequenceForColor(color)) << entry.code;
  }
  // Two rows as written in the table, against a slip in the rule above.
  EXPECT_EQ(table[7].ansi, "\x1B[0;1;30m");     // ^H dark grey
  EXPECT_EQ(table[29].ansi, "\x1B[0;1;5;37m");  // ^^ white, blinking
}

TEST(ColorCodeTableTest, LettersInEitherCase) {
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string upper = {'^', letter};
    std::string lower = {'^', static_cast<char>(letter + 32)};
    EXPECT_EQ(TranslateColorCode(upper), ColorCodeTable()[letter - 'A'].ansi) << upper;
    EXPECT_EQ(TranslateColorCode(lower), TranslateColorCode(upper)) << lower;
  }
  EXPECT_EQ(TranslateColorCode("^n"), "\x1B[0;1;33m");
}

TEST(ColorCodeTableTest, LastFourCodesHaveNoOtherForm) {
  EXPECT_EQ(TranslateColorCode("^["), "\x1B[0;1;5;31m");
  EXPECT_EQ(TranslateColorCode("^\\"), "\x1B[0;1;5;35m");
  EXPECT_EQ(TranslateColorCode("^]"), "\x1B[0;1;5;33m");
  EXPECT_EQ(TranslateColorCode("^^"), "\x1B[0;1;5;37m");
  // The characters 32 above them, where lower-case letters sit.
  for (const char* code : {"^{", "^|", "^}", "^~"}) EXPECT_EQ(TranslateColorCode(code), "") << code;
}

TEST(ColorCodeTableTest, UnrecognisedCodesGiveNothing) {
  const char* kCodes[] = {"^", "^@", "^_", "^`", "^1", "^ ", "^\x80", "A^", "^AB", "", "AA"};
  for (const char* code : kCodes) EXPECT_EQ(TranslateColorCode(code), "") << '"' << code << '"';
  EXPECT_EQ(TranslateColorCode(std::string_view("^\0", 2)), "");
}

}  // namespace
}  // namespace bbs
