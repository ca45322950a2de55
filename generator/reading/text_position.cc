#include "generator/reading/text_position.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "generator/reading/news_utf8.h"
#include "generator/reading/tab_expanding_input.h"
#include "generator/reading/vector_scanning.h"

namespace bbs {
namespace {

constexpr uint64_t kEveryByte = 0x0101010101010101ULL;
constexpr uint64_t kHighBits = 0x8080808080808080ULL;

// Whether one of the eight bytes of word is byte.
inline bool HoldsByte(uint64_t word, unsigned char byte) {
  const uint64_t x = word ^ (kEveryByte * byte);
  return ((x - kEveryByte) & ~x & kHighBits) != 0;
}

inline bool EndsLine(unsigned char byte, bool after_cr) {
  return byte == '\r' || (byte == '\n' && !after_cr);
}

#if BBS_SSE2_SCANNERS
// The line ends of [p, end), where p[-1] may be read and says whether an LF at p follows a CR.
// Each lane of the sum counts to at most 255 before it is added up.
uint64_t CountLineEndsSse2(const unsigned char* p, const unsigned char* end) {
  const __m128i cr = _mm_set1_epi8('\r');
  const __m128i lf = _mm_set1_epi8('\n');
  uint64_t count = 0;
  while (end - p >= 16) {
    __m128i sums = _mm_setzero_si128();
    for (int round = 0; round < 255 && end - p >= 16; ++round, p += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const __m128i before = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p - 1));
      const __m128i lone_lf =
          _mm_andnot_si128(_mm_cmpeq_epi8(before, cr), _mm_cmpeq_epi8(bytes, lf));
      // A line end is -1 in its lane.
      sums = _mm_sub_epi8(sums, _mm_or_si128(_mm_cmpeq_epi8(bytes, cr), lone_lf));
    }
    const __m128i halves = _mm_sad_epu8(sums, _mm_setzero_si128());
    count += static_cast<uint64_t>(_mm_cvtsi128_si32(halves)) +
             static_cast<uint64_t>(_mm_cvtsi128_si32(_mm_srli_si128(halves, 8)));
  }
  for (; p != end; ++p) count += EndsLine(*p, p[-1] == '\r');
  return count;
}
#endif

}  // namespace

uint64_t CountLineEnds(const char* text, const char* text_end, bool after_cr) {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  const auto* end = reinterpret_cast<const unsigned char*>(text_end);
  if (p == end) return 0;
  // The first byte alone, so that every byte after it has the one before it at hand.
  uint64_t count = EndsLine(*p, after_cr);
  ++p;
#if BBS_SSE2_SCANNERS
  if (VectorScanners::on()) return count + CountLineEndsSse2(p, end);
#endif
  // Most words of a text hold no line end: they are passed over whole.
  while (end - p >= 8) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if (HoldsByte(word, '\r') || HoldsByte(word, '\n')) {
      for (int k = 0; k < 8; ++k) count += EndsLine(p[k], p[k - 1] == '\r');
    }
    p += 8;
  }
  for (; p != end; ++p) count += EndsLine(*p, p[-1] == '\r');
  return count;
}

void TextPosition::Walk(const char* from, const char* to) {
  while (from != to) {
    const auto byte = static_cast<unsigned char>(*from);
    if (byte == '\r' || byte == '\n') {
      if (EndsLine(byte, afterCr_)) ++line_;
      column_ = 0;
      afterCr_ = byte == '\r';
      ++from;
      continue;
    }
    afterCr_ = false;
    column_ = byte == '\t' ? (column_ / kTabStop + 1) * kTabStop : column_ + 1;
    from += byte < 0x80 ? 1 : Utf8CharacterLength(from, to);
  }
}

void TextPosition::Pass(const char* from, const char* to) {
  if (from == to) return;
  // Lines are short next to a block, so the last line end is looked for from the end.
  const auto size = static_cast<size_t>(to - from);
  const void* lf = memrchr(from, '\n', size);
  const void* cr = memrchr(from, '\r', size);
  const auto* last_end = static_cast<const char*>(std::max(lf, cr, std::less<const void*>()));
  if (last_end == nullptr) return Walk(from, to);
  line_ += static_cast<int64_t>(CountLineEnds(from, last_end + 1, afterCr_));
  column_ = 0;
  afterCr_ = *last_end == '\r';
  Walk(last_end + 1, to);
}

}  // namespace bbs
