// UTF-8 news text turned into the CP437 text that the rest of the generator reads.
//
// A character that CP437 shows from byte 0x80 up becomes that byte; ASCII stays itself; the
// typographic quotes and dashes become their ASCII forms and the ellipsis "..."; every other
// character, one whose only CP437 place is a control byte (such as the smiling face) included,
// becomes "?". A byte that is not part of valid UTF-8 becomes "?" as well. No CP437 text is ever
// longer than the UTF-8 it comes from.
#ifndef GENERATOR_READING_NEWS_UTF8_H_
#define GENERATOR_READING_NEWS_UTF8_H_

#include <cstddef>
#include <cstdint>

#include "generator/reading/scanner_choice.h"

namespace bbs {

// Looks at a block of a text for being UTF-8. False when a byte is not part of valid UTF-8;
// otherwise sets *multibyte when a sequence of more than one byte was met, and *cut_off to the
// count of bytes at the end that begin a sequence the block cuts off (0 when none).
bool CheckUtf8(const char* text, size_t size, bool* multibyte, size_t* cut_off);

// Decodes size bytes at text into CP437 at out, which has room for size bytes and lies apart
// from text, and returns the length of the CP437 text. The bytes of a sequence cut off at the
// end are left undecoded as the last *cut_off bytes of the block for the caller to put before
// the next one; when last, they become "?" like any byte outside valid UTF-8.
size_t DecodeUtf8(const char* text, size_t size, char* out, bool last, size_t* cut_off);

// Judges a whole text, block after block, for being valid UTF-8: a first pass over a file of
// many megabytes, so it tests sixteen bytes at a time where the processor can.
class Utf8Validator {
 public:
  // Without vectors (or without a processor that has them) the bytes are tested one sequence at
  // a time; by default with them while the vector scanners are on.
  explicit Utf8Validator(bool vectors = VectorScanners::on());
  // Takes the next block; false once the text is known not to be valid UTF-8.
  bool Take(const char* block, size_t size);
  // After the last block: true when the whole text was valid UTF-8 and held a multi-byte
  // character.
  bool Finish();
  // After Finish: whether a byte outside valid UTF-8 was met (not merely no multi-byte
  // character).
  bool sawInvalid() const { return !valid_; }

 private:
  bool valid_ = true;
  bool multibyte_ = false;
  bool vectors_;
  // Vectors: the bytes short of sixteen at the end of the blocks so far. One sequence at a time:
  // the bytes of a sequence that the end of the last block cut off.
  unsigned char tail_[16] = {};
  size_t tailLength_ = 0;
  // Vectors: the last sixteen bytes tested and the error bits so far.
  alignas(16) unsigned char state_[32] = {};
};

// Counts, over a text given block after block, its valid multi-byte sequences and its bytes
// outside valid UTF-8 (each of which a reading as UTF-8 turns into "?", as DecodeUtf8 does),
// and finds the line of the first such byte: what decides a text that is mostly UTF-8 with a
// few stray bytes. Lines end at CR LF, a lone LF and a lone CR, as the news text reader counts
// them; a 0x1A is a byte like any other here.
class Utf8Tally {
 public:
  void Take(const char* block, size_t size);
  // After the last block: the bytes of a sequence that the end of the text cuts off are bytes
  // outside valid UTF-8. Without it (a text judged by its beginning) they count neither way.
  void Finish();

  uint64_t multibyte() const { return multibyte_; }
  uint64_t invalid() const { return invalid_; }
  // The line (from 1) of the first byte outside valid UTF-8; 0 when there is none.
  int64_t firstInvalidLine() const { return firstInvalidLine_; }

 private:
  void Invalid(uint64_t count);

  unsigned char carried_[4] = {};  // a sequence cut off by the end of the last block
  size_t carriedLength_ = 0;
  uint64_t multibyte_ = 0;
  uint64_t invalid_ = 0;
  int64_t line_ = 1;
  bool afterCr_ = false;
  int64_t firstInvalidLine_ = 0;
};

}  // namespace bbs

#endif  // GENERATOR_READING_NEWS_UTF8_H_
