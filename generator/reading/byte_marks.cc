#include "generator/reading/byte_marks.h"

#include <algorithm>

#include "generator/reading/vector_scanning.h"

namespace bbs {
namespace {

#if BBS_SSE2_SCANNERS
// Bit k marks byte k of the sixteen at bytes that equals byte: one compare of all sixteen.
uint64_t MarksOfSixteen(const char* bytes, char byte) {
  const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
  return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(byte))));
}
#endif

uint64_t MarksOfEight(const char* bytes, char byte) {
  uint64_t marks = 0;
  for (size_t i = 0; i < 8; ++i) {
    if (bytes[i] == byte) marks |= uint64_t{1} << i;
  }
  return marks;
}

// Whole chunks first, then what is left: the last chunk of the text, without the bytes already
// looked at, or byte by byte when the text is shorter than a chunk. Each word is gathered in a
// register and stored once.
template <size_t kChunk, uint64_t (*MarksOfChunk)(const char*, char)>
void MarkBy(std::string_view text, char byte, uint64_t* words, size_t count) {
  const size_t size = text.size();
  size_t base = 0;
  for (size_t w = 0; w < count; ++w) {
    const size_t word_end = std::min(size, base + 64);
    uint64_t marks = 0;
    for (; base + kChunk <= word_end; base += kChunk) {
      marks |= MarksOfChunk(text.data() + base, byte) << (base % 64);
    }
    if (base < word_end) {
      uint64_t rest = 0;
      if (size >= kChunk) {
        rest = MarksOfChunk(text.data() + size - kChunk, byte) >> (kChunk - (size - base));
      } else {
        for (size_t i = base; i < size; ++i) {
          if (text[i] == byte) rest |= uint64_t{1} << (i - base);
        }
      }
      marks |= rest << (base % 64);
    }
    base = word_end;
    words[w] = marks;
  }
}

}  // namespace

void ByteMarks::Mark(std::string_view text, char byte) {
  words_ = (text.size() + 63) / 64;
  if (words_ <= kLocalWords) {
    bits_ = local_;
  } else {
    if (heapWords_ < words_) {
      heapWords_ = std::max(words_, 2 * heapWords_);
      heap_.reset(new uint64_t[heapWords_]);
    }
    bits_ = heap_.get();
  }
#if BBS_SSE2_SCANNERS
  if (VectorScanners::on()) return MarkBy<16, MarksOfSixteen>(text, byte, bits_, words_);
#endif
  MarkBy<8, MarksOfEight>(text, byte, bits_, words_);
}

size_t ByteMarks::KeepCodeStarts() {
  // In a run of carets every other one begins a code, from the run's first on: a caret begins a
  // code when its distance from the start of its run is even. Adding a bit at the start of each
  // run that starts at an even place clears those runs (the carry runs through them), which tells
  // them from the runs that start at an odd place.
  constexpr uint64_t kEvenPlaces = 0x5555555555555555ULL;
  size_t codes = 0;
  bool first_taken = false;  // the first byte of a word is the code character of a caret before
  for (size_t w = 0; w < words_; ++w) {
    uint64_t carets = bits_[w];
    if (first_taken) carets &= ~uint64_t{1};
    const uint64_t run_starts = carets & ~(carets << 1);
    const uint64_t even_runs = carets & ~(carets + (run_starts & kEvenPlaces));
    const uint64_t starts = (even_runs & kEvenPlaces) | (carets & ~even_runs & ~kEvenPlaces);
    first_taken = (starts >> 63) != 0;
    if (starts != 0) codes += CountMarks(starts);
    bits_[w] = starts;
  }
  return codes;
}

}  // namespace bbs
