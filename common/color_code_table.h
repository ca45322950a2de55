// The caret colour codes of news text.
//
// "^A" to "^Z" (either case) and "^[", "^\", "^]", "^^" each stand for an ANSI foreground
// colour. The k-th code shows colour k for k up to 15 and colour k + 1 from 16 on, so black and
// blinking black have none.
#ifndef COMMON_COLOR_CODE_TABLE_H_
#define COMMON_COLOR_CODE_TABLE_H_

#include <array>
#include <string_view>

namespace bbs {

struct ColorCode {
  char code;              // the character after the caret, upper-case form
  std::string_view ansi;  // the escape sequence that replaces the code
  int color;              // the text-mode colour it shows, 1 to 31
};

constexpr int kColorCodeCount = 30;

// The thirty codes in table order.
const std::array<ColorCode, kColorCodeCount>& ColorCodeTable();

// The sequence for a caret code (the caret and the character after it, or the caret alone);
// empty for an unrecognised code.
std::string_view TranslateColorCode(std::string_view code);

}  // namespace bbs

#endif  // COMMON_COLOR_CODE_TABLE_H_
