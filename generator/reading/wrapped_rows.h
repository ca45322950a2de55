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
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "generator/reading/board_codes.h"
#include "generator/reading/byte_marks.h"

namespace bbs {

class WrappedRows {
 public:
  // Starts on line, which must stay valid while its rows are taken; width is at least 3.
  // codes: the board's codes in the line, or none.
  void Start(std::string_view line, size_t width, const BoardCodes* codes = nullptr);
  // The next row, valid until the next call; false after the last.
  bool Next(std::string_view& row);
  // Where the caret codes of that row begin, as the line's marks have them; none for a row too
  // long to hold them in place (ShortMarks). Valid as the row is.
  const ShortMarks* rowCodeStarts() const { return rowStartsKnown_ ? &rowStarts_ : nullptr; }

 private:
  // What each byte of the line is to the codes, marked once for the whole line: where the caret
  // codes begin (the byte after each is the code's character), its blanks, and the board's
  // colour codes, which take no column. A blank that may stand at a break is one that is no
  // character of a code.
  bool CodeStartAt(size_t at) const { return starts_.at(at); }
  bool HiddenAt(size_t at) const { return hiding_ && ((hidden_[at / 64] >> (at % 64)) & 1); }
  uint64_t HiddenWord(size_t w) const { return hiding_ ? hidden_[w] : 0; }
  uint64_t BreakBlanks(size_t w) const {
    const uint64_t code_ends =
        (starts_.word(w) << 1) | (starts_.wordOrZero(static_cast<ptrdiff_t>(w) - 1) >> 63);
    return blanks_.word(w) & ~code_ends & ~HiddenWord(w);
  }
  bool IsBreakBlank(size_t at) const { return (BreakBlanks(at / 64) >> (at % 64)) & 1; }
  // The first character past a row that starts at pos_ and has room columns.
  size_t PastRoom(size_t room);
  // The same in a line with the board's colour codes, which are marked hidden from pos_ on.
  size_t MarkRowCodes(size_t room);
  void MarkHidden(size_t from, size_t to, bool hidden);
  // The last word end in (pos_, past] that a blank follows, the blank at it; 0 when none.
  size_t LastBreak(size_t past) const;
  // The last colour code of the colour table that begins in [pos_, end); empty when none.
  std::string_view LastColourCode(size_t end) const;
  std::string_view Joined(std::string_view piece);
  // The row's code starts: the carried code's, then those of [pos_, pos_ + piece) in the line.
  void MarkRowStarts(size_t piece);

  std::string_view line_;
  size_t width_ = 0;
  size_t pos_ = 0;
  bool done_ = true;
  std::string_view carried_;  // the colour code that goes on in the next row, in line_
  std::string row_;           // a row that starts with the carried code
  ByteMarks starts_;
  ByteMarks blanks_;
  ShortMarks rowStarts_;
  bool rowStartsKnown_ = false;
  std::vector<uint64_t> hidden_;  // a bit for each byte of a board's colour code
  bool hiding_ = false;           // the line holds such a code
  const BoardCodes* codes_ = nullptr;
};

}  // namespace bbs

#endif  // GENERATOR_READING_WRAPPED_ROWS_H_
