/*
 * Fills and reduces the words of marks behind ByteMarks. Mark chooses where the words live and how
 * many bytes are compared at once, then overwrites them; KeepCodeStarts and Count work on what the
 * last Mark left. KeepCodeStarts takes every set bit for a caret, so it belongs after a marking of
 * "^".
 */
#include "generator/reading/byte_marks.h"

#include <algorithm>

#include "generator/reading/vector_scanning.h"

namespace bbs {
namespace {

// Word after word, each gathered in a register and stored once; a text shorter than a chunk
// byte by byte.
template <size_t kChunk, uint64_t (*MarksOfChunk)(const char*, char)>
void MarkBy(std::string_view text, char byte, uint64_t* words, size_t count) {
  // MarkWordBy reads a remainder through the last kChunk bytes of the text, which would begin
  // before a shorter one.
  if (text.size() < kChunk) {
    if (count != 0) words[0] = detail::MarkShortBy<kChunk, MarksOfChunk>(text, byte).words[0];
    return;
  }
  for (size_t w = 0; w < count; ++w) {
    words[w] = detail::MarkWordBy<kChunk, MarksOfChunk>(text.data(), text.size(), w * 64, byte);
  }
}

}  // namespace

void ByteMarks::Mark(std::string_view text, char byte) {
  words_ = (text.size() + 63) / 64;
  if (words_ <= kLocalWords) {
    bits_ = local_;
  } else {
    if (heapWords_ < words_) {
      // Growth at least doubles, and the old words are not copied because MarkBy writes every word
      // anew.
      heapWords_ = std::max(words_, 2 * heapWords_);
      heap_.reset(new uint64_t[heapWords_]);
    }
    bits_ = heap_.get();
  }
#if BBS_SSE2_SCANNERS
  if (VectorScanners::on())
    return MarkBy<16, detail::MarksOfSixteenBytes>(text, byte, bits_, words_);
#endif
  MarkBy<8, detail::MarksOfEightBytes>(text, byte, bits_, words_);
}

void ByteMarks::KeepCodeStarts() {
  bool first_taken = false;
  // The flag carries a caret at byte 63 over to byte 64, the character it takes.
  for (size_t w = 0; w < words_; ++w) bits_[w] = CodeStartsOfWord(bits_[w], first_taken);
}

size_t ByteMarks::Count() const {
  size_t count = 0;
  for (size_t w = 0; w < words_; ++w) {
    if (bits_[w] != 0) count += CountMarks(bits_[w]);
  }
  return count;
}

}  // namespace bbs
