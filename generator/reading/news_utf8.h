// UTF-8 news text turned into the CP437 text that the rest of the generator reads.
//
// A character that CP437 shows from byte 0x80 up becomes that byte; ASCII stays itself; the
// typographic quotes and dashes become their ASCII forms and the ellipsis "..."; every other
// character, one whose only CP437 place is a control byte (such as the smiling face) included,
// becomes "?". A byte that is not part of valid UTF-8 is most often a letter or a quote pasted
// from a Windows program: it is read as the Windows-1252 character it stands for, and that
// character becomes CP437 as any other does (the five bytes that stand for none there become
// "?"). What the text cannot show as written is told to the decoding's findings.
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

// Hears what the decoding of a text meets that the bulletin does not show as written.
class Utf8Findings {
 public:
  // A character that CP437 has no place for, which became "?"; at is its first byte.
  virtual void NoPlace(const char* at, char32_t code_point) = 0;
  // A byte outside valid UTF-8, read as its Windows-1252 character; defined is false for the
  // five bytes that stand for no character there ("?").
  virtual void Stray(const char* at, bool defined) = 0;

 protected:
  ~Utf8Findings() = default;
};

// A CP437 text may be this many times longer than the UTF-8 it comes from: the ellipsis of
// Windows-1252 is one byte, and "..." three.
constexpr size_t kDecodedGrowth = 3;

// Decodes the UTF-8 at text into CP437 at out (which lies apart from text), as much as room
// bytes take, and returns the length of the CP437 text; *taken says how many bytes of text were
// decoded, always whole characters. What is left is for the caller to give again: the bytes of a
// sequence that the end of the block cuts off (unless last, when they are bytes outside valid
// UTF-8 like any other), and what did not fit. With room of at least kDecodedGrowth times size
// everything but a cut-off sequence fits; room must be at least kDecodedGrowth.
size_t DecodeUtf8(const char* text, size_t size, char* out, size_t room, bool last, size_t* taken,
                  Utf8Findings& findings);

// The length of the character that begins at p, before end: that of its valid UTF-8 sequence,
// or 1 for a byte outside valid UTF-8 (a character of its own, as DecodeUtf8 reads it).
size_t Utf8CharacterLength(const char* p, const char* end);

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
// outside valid UTF-8 (each of which a reading as UTF-8 takes for a Windows-1252 character):
// what decides a text that is mostly UTF-8 with a few stray bytes. A 0x1A is a byte like any
// other here.
class Utf8Tally {
 public:
  void Take(const char* block, size_t size);
  // After the last block: the bytes of a sequence that the end of the text cuts off are bytes
  // outside valid UTF-8. Without it (a text judged by its beginning) they count neither way.
  void Finish();

  uint64_t multibyte() const { return multibyte_; }
  uint64_t invalid() const { return invalid_; }

 private:
  unsigned char carried_[4] = {};  // a sequence cut off by the end of the last block
  size_t carriedLength_ = 0;
  uint64_t multibyte_ = 0;
  uint64_t invalid_ = 0;
};

}  // namespace bbs

#endif  // GENERATOR_READING_NEWS_UTF8_H_
