// Where a byte of a UTF-8 news text stands, as a warning names it: its line and its column.
//
// Lines end at CR LF, a lone LF and a lone CR, as the news text reader has them. Columns count
// the characters of the line as written, from 1, a byte outside valid UTF-8 being a character
// of its own and a tab reaching the next multiple of 8, as editors count them. The text is gone
// through once, in order, block after block; each block begins at the start of a character.
#ifndef GENERATOR_READING_TEXT_POSITION_H_
#define GENERATOR_READING_TEXT_POSITION_H_

#include <cstddef>
#include <cstdint>

namespace bbs {

// The line ends in [p, end): each CR, and each LF that comes right after no CR; after_cr says
// whether the byte before p was a CR. Tests sixteen bytes at a time where the vector scanners
// are on.
uint64_t CountLineEnds(const char* p, const char* end, bool after_cr);

class TextPosition {
 public:
  // Goes on over [from, to), which ends at the start of a character: the way between two
  // findings, character by character.
  void Walk(const char* from, const char* to);
  // The same for a whole block, whose lines are counted many bytes at once: only the last one
  // is gone through character by character.
  void Pass(const char* from, const char* to);

  // Of the next byte.
  int64_t line() const { return line_; }
  int64_t column() const { return column_ + 1; }

 private:
  int64_t line_ = 1;
  int64_t column_ = 0;  // the columns of the line before the next byte
  bool afterCr_ = false;
};

}  // namespace bbs

#endif  // GENERATOR_READING_TEXT_POSITION_H_
