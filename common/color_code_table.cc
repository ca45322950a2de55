/*
 * Keeps the caret codes in one constant table and finds a code's sequence by subtracting 'A' from
 * its character, so no search is made.
 */
#include "common/color_code_table.h"

#include "text/dos_text.h"

namespace bbs {

const std::array<ColorCode, kColorCodeCount>& ColorCodeTable() {
  // Entries have to follow character order from 'A' to '^' without a gap, because the position is
  // the lookup key; only the colour numbers skip 16.
  static constexpr std::array<ColorCode, kColorCodeCount> kTable = {{
      {'A', "\x1B[0;34m", 1},       {'B', "\x1B[0;32m", 2},      {'C', "\x1B[0;36m", 3},
      {'D', "\x1B[0;31m", 4},       {'E', "\x1B[0;35m", 5},      {'F', "\x1B[0;33m", 6},
      {'G', "\x1B[0;37m", 7},       {'H', "\x1B[0;1;30m", 8},    {'I', "\x1B[0;1;34m", 9},
      {'J', "\x1B[0;1;32m", 10},    {'K', "\x1B[0;1;36m", 11},   {'L', "\x1B[0;1;31m", 12},
      {'M', "\x1B[0;1;35m", 13},    {'N', "\x1B[0;1;33m", 14},   {'O', "\x1B[0;1;37m", 15},
      {'P', "\x1B[0;5;34m", 17},    {'Q', "\x1B[0;5;32m", 18},   {'R', "\x1B[0;5;36m", 19},
      {'S', "\x1B[0;5;31m", 20},    {'T', "\x1B[0;5;35m", 21},   {'U', "\x1B[0;5;33m", 22},
      {'V', "\x1B[0;5;37m", 23},    {'W', "\x1B[0;1;5;30m", 24}, {'X', "\x1B[0;1;5;34m", 25},
      {'Y', "\x1B[0;1;5;32m", 26},  {'Z', "\x1B[0;1;5;36m", 27}, {'[', "\x1B[0;1;5;31m", 28},
      {'\\', "\x1B[0;1;5;35m", 29}, {']', "\x1B[0;1;5;33m", 30}, {'^', "\x1B[0;1;5;37m", 31},
  }};
  return kTable;
}

std::string_view TranslateColorCode(std::string_view code) {
  if (code.size() != 2 || code[0] != '^') return {};
  // Only the letters have a lower-case form; "[", "\", "]" and "^" stand for themselves.
  const char ch = DosUpper(code[1]);
  if (ch < 'A' || ch > '^') return {};
  // "^n" becomes 'N', 13 places after 'A', and gives the entry of colour 14; '^' is 29 places on,
  // the last index.
  return ColorCodeTable()[ch - 'A'].ansi;
}

}  // namespace bbs
