// Where a byte lies in a text, a bit for each byte: bit i % 64 of word i / 64.
//
// The wrapping of long lines and the renderer of body lines look at every caret and blank of a
// line; marked once, sixteen bytes at a time where SSE2 tests them all at once (the vector
// scanners, vector_scanning.h) or one by one (the portable ones), they are then found and
// counted by whole words instead of byte by byte. Room for two words (a body line) is held in
// place; a longer text gets room of its own, kept for the next text.
#ifndef GENERATOR_READING_BYTE_MARKS_H_
#define GENERATOR_READING_BYTE_MARKS_H_

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "generator/reading/vector_scanning.h"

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

// Of the carets marked in a word, those that begin a caret code: every "^" takes the character
// after it, so the second caret of "^^" begins none. first_taken: the word's first byte is the
// code character of a caret before it; set for the next word.
inline uint64_t CodeStartsOfWord(uint64_t carets, bool& first_taken) {
  // In a run of carets every other one begins a code, from the run's first on: a caret begins a
  // code when its distance from the start of its run is even. Adding a bit at the start of each
  // run that starts at an even place clears those runs (the carry runs through them), which tells
  // them from the runs that start at an odd place.
  constexpr uint64_t kEvenPlaces = 0x5555555555555555ULL;
  if (first_taken) carets &= ~uint64_t{1};
  const uint64_t run_starts = carets & ~(carets << 1);
  const uint64_t even_runs = carets & ~(carets + (run_starts & kEvenPlaces));
  const uint64_t starts = (even_runs & kEvenPlaces) | (carets & ~even_runs & ~kEvenPlaces);
  first_taken = (starts >> 63) != 0;
  return starts;
}

// The marks of a short text, a body line or a row of one: at most two words, gathered in
// registers without the set-up of ByteMarks, sixteen bytes at a time where SSE2 tests them (the
// vector scanners) or eight in a word.
inline constexpr size_t kShortMarked = 128;
struct ShortMarks {
  uint64_t words[2] = {};
  bool at(size_t i) const { return (words[i / 64] >> (i % 64)) & 1; }
  // Without the marks of the bytes from size on.
  void CutTo(size_t size) {
    if (size < 64) {
      words[0] &= (uint64_t{1} << size) - 1;
      words[1] = 0;
    } else if (size < 128) {
      words[1] &= (uint64_t{1} << (size - 64)) - 1;
    }
  }
  size_t Count() const {
    if ((words[0] | words[1]) == 0) return 0;
    return CountMarks(words[0]) + CountMarks(words[1]);
  }
};

namespace detail {

// Bit k marks byte k of the eight at bytes that equals byte: a byte that is byte becomes 0, and
// only a byte that is 0 keeps its high bit clear when its low seven bits are added to 0x7F; the
// high bits are gathered by one multiplication, each to its own bit of the top byte.
inline uint64_t MarksOfEightBytes(const char* bytes, char byte) {
  constexpr uint64_t kLowBits = 0x7F7F7F7F7F7F7F7FULL;
  uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  const uint64_t x = word ^ (0x0101010101010101ULL * static_cast<unsigned char>(byte));
  const uint64_t zero = ~(((x & kLowBits) + kLowBits) | x) & ~kLowBits;
  if constexpr (std::endian::native == std::endian::little) {
    return ((zero >> 7) * 0x0102040810204080ULL) >> 56;
  } else {
    uint64_t marks = 0;
    for (size_t i = 0; i < 8; ++i) marks |= static_cast<uint64_t>(bytes[i] == byte) << i;
    return marks;
  }
}

#if BBS_SSE2_SCANNERS
inline uint64_t MarksOfSixteenBytes(const char* bytes, char byte) {
  const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(byte))));
}
#endif

// The word of marks of the bytes [base, base + 64) of a text of size bytes, at least a chunk:
// whole chunks, then the last chunk of the text without the bytes already looked at. Chunks
// start at multiples of their size, so none runs across two words.
template <size_t kChunk, uint64_t (*MarksOfChunk)(const char*, char)>
inline uint64_t MarkWordBy(const char* text, size_t size, size_t base, char byte) {
  const size_t end = size < base + 64 ? size : base + 64;
  uint64_t marks = 0;
  size_t i = base;
  for (; i + kChunk <= end; i += kChunk) marks |= MarksOfChunk(text + i, byte) << (i - base);
  if (i < end) {
    marks |= (MarksOfChunk(text + size - kChunk, byte) >> (kChunk - (size - i))) << (i - base);
  }
  return marks;
}

template <size_t kChunk, uint64_t (*MarksOfChunk)(const char*, char)>
inline ShortMarks MarkShortBy(std::string_view text, char byte) {
  ShortMarks marks;
  const size_t size = text.size();
  if (size < kChunk) {
    for (size_t i = 0; i < size; ++i) marks.words[0] |= static_cast<uint64_t>(text[i] == byte) << i;
    return marks;
  }
  marks.words[0] = MarkWordBy<kChunk, MarksOfChunk>(text.data(), size, 0, byte);
  if (size > 64) marks.words[1] = MarkWordBy<kChunk, MarksOfChunk>(text.data(), size, 64, byte);
  return marks;
}

}  // namespace detail

// Marks the bytes of text (at most kShortMarked of them) that are byte.
inline ShortMarks MarkShort(std::string_view text, char byte) {
#if BBS_SSE2_SCANNERS
  if (VectorScanners::on()) return detail::MarkShortBy<16, detail::MarksOfSixteenBytes>(text, byte);
#endif
  return detail::MarkShortBy<8, detail::MarksOfEightBytes>(text, byte);
}

// Of the carets marked in a short text, keeps those that begin a caret code.
inline void KeepShortCodeStarts(ShortMarks& marks) {
  if ((marks.words[0] | marks.words[1]) == 0) return;
  bool first_taken = false;
  marks.words[0] = CodeStartsOfWord(marks.words[0], first_taken);
  marks.words[1] = CodeStartsOfWord(marks.words[1], first_taken);
}

class ByteMarks {
 public:
  ByteMarks() = default;
  ByteMarks(const ByteMarks&) = delete;
  ByteMarks& operator=(const ByteMarks&) = delete;

  // Marks the bytes of text that are byte, and only those.
  void Mark(std::string_view text, char byte);
  // Of the carets marked in text, keeps those that begin a caret code: every "^" takes the
  // character after it, so the second caret of "^^" begins none.
  void KeepCodeStarts();
  // How many bytes are marked.
  size_t Count() const;

  size_t wordCount() const { return words_; }
  uint64_t word(size_t i) const { return bits_[i]; }
  const uint64_t* words() const { return bits_; }
  // Word i, or 0 past either end: for a word shifted in from a neighbour.
  uint64_t wordOrZero(ptrdiff_t i) const {
    return i >= 0 && static_cast<size_t>(i) < words_ ? bits_[i] : 0;
  }
  bool at(size_t i) const { return (bits_[i / 64] >> (i % 64)) & 1; }
  // The 64 marks from byte from on, 0 past the end.
  uint64_t wordFrom(size_t from) const {
    const size_t w = from / 64;
    if (w >= words_) return 0;
    const size_t shift = from % 64;
    if (shift == 0) return bits_[w];
    return (bits_[w] >> shift) | (w + 1 < words_ ? bits_[w + 1] << (64 - shift) : 0);
  }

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
