// Where a byte lies in a text, a bit for each byte: bit i % 64 of word i / 64.
//
// The wrapping of long lines and the renderer of body lines look at every caret and blank of a
// line; marked once, sixteen bytes at a time where SSE2 tests them all at once (the vector
// scanners, vector_scanning.h) or one by one (the portable ones), they are then found and
// counted by whole words instead of byte by byte. Room for two words (a body line) is held in
// place; a longer text gets room of its own, kept for the next text.
#ifndef GENERATOR_READING_BYTE_MARKS_H_
#define GENERATOR_READING_BYTE_MARKS_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

namespace bbs {

// The count of bits set in a word. std::popcount is a call into the compiler's library on a
// processor that is not known to count bits in one instruction (every x86-64 build without
// -mpopcnt); this is a few operations in place.
inline size_t CountMarks(uint64_t marks) {
  marks -= (marks >> 1) & 0x5555555555555555ULL;
  marks = (marks & 0x3333333333333333ULL) + ((marks >> 2) & 0x3333333333333333ULL);
  marks = (marks + (marks >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
  return static_cast<size_t>((marks * 0x0101010101010101ULL) >> 56);
}

class ByteMarks {
 public:
  ByteMarks() = default;
  ByteMarks(const ByteMarks&) = delete;
  ByteMarks& operator=(const ByteMarks&) = delete;

  // Marks the bytes of text that are byte, and only those.
  void Mark(std::string_view text, char byte);
  // Of the carets marked in text, keeps those that begin a caret code: every "^" takes the
  // character after it, so the second caret of "^^" begins none. Gives the count of codes.
  size_t KeepCodeStarts();

  size_t wordCount() const { return words_; }
  uint64_t word(size_t i) const { return bits_[i]; }
  // Word i, or 0 past either end: for a word shifted in from a neighbour.
  uint64_t wordOrZero(ptrdiff_t i) const {
    return i >= 0 && static_cast<size_t>(i) < words_ ? bits_[i] : 0;
  }
  bool at(size_t i) const { return (bits_[i / 64] >> (i % 64)) & 1; }

 private:
  static constexpr size_t kLocalWords = 2;

  uint64_t local_[kLocalWords] = {};
  std::unique_ptr<uint64_t[]> heap_;
  size_t heapWords_ = 0;
  uint64_t* bits_ = local_;
  size_t words_ = 0;
};

}  // namespace bbs

#endif  // GENERATOR_READING_BYTE_MARKS_H_
