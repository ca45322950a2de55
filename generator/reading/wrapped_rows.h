// A long body line broken into rows, for the lines after "^@WRAP".
//
// A line longer than the field is broken at the last blank that fits, and a word longer than the
// field at the field's width; the blanks at a break are dropped (the row ends before them, the
// next row starts after them), blanks elsewhere stay. A break never falls inside a caret code,
// and the last colour code before a break (one of the colour table: an unrecognised code does
// not count) starts the next row again, so the colour goes on; there it counts as any caret code.
// A row is at most the field's width, caret codes counted as the characters they are, so every
// row is set in its field as a line of that length would be. A board's colour codes take no
// column and are never broken; at a break that no blank gives, those right before it start the
// next row, whose text they colour. A line that fits is one row.
#ifndef GENERATOR_READING_WRAPPED_ROWS_H_
#define GENERATOR_READING_WRAPPED_ROWS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "generator/reading/board_codes.h"

namespace bbs {

class WrappedRows {
 public:
  // Starts on line, which must stay valid while its rows are taken; width is at least 3.
  // codes: the board's codes in the line, or none.
  void Start(std::string_view line, size_t width, const BoardCodes* codes = nullptr);
  // The next row, valid until the next call; false after the last.
  bool Next(std::string_view& row);

 private:
  // Caret codes start and end; a board's colour codes are hidden, taking no column.
  enum Role : unsigned char { Plain, CodeStart, CodeEnd, Hidden };
  // A blank that may stand at a break: one that is no character of a code.
  bool IsBreakBlank(size_t at) const { return line_[at] == ' ' && roles_[at] == Plain; }
  std::string_view Joined(std::string_view piece);

  std::string_view line_;
  size_t width_ = 0;
  size_t pos_ = 0;
  bool done_ = true;
  std::string_view carried_;  // the colour code that goes on in the next row, in line_
  std::string row_;           // a row that starts with the carried code
  std::vector<Role> roles_;   // what each character of the line is to the caret codes
};

}  // namespace bbs

#endif  // GENERATOR_READING_WRAPPED_ROWS_H_
