#include "generator/news_utf8.h"

#include <array>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "textscreen/cp437.h"

namespace bbs {
namespace {

// Every character CP437 places from 0x80 up lies below U+2600; a table that size holds them.
constexpr char32_t kTableEnd = 0x2600;
// In the table: the character becomes "..." rather than one byte.
constexpr uint8_t kEllipsis = 0x01;

const std::array<uint8_t, kTableEnd>& CharacterTable() {
  static const auto* table = [] {
    auto* t = new std::array<uint8_t, kTableEnd>();
    t->fill('?');
    // Only the places from 0x80 up: a glyph of a control byte stands for no character of a text.
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
      const char32_t glyph = Cp437Glyph(static_cast<uint8_t>(byte));
      if (glyph < kTableEnd) (*t)[glyph] = static_cast<uint8_t>(byte);
    }
    (*t)[0x2018] = (*t)[0x2019] = '\'';
    (*t)[0x201C] = (*t)[0x201D] = '"';
    (*t)[0x2013] = (*t)[0x2014] = '-';
    (*t)[0x2026] = kEllipsis;
    return t;
  }();
  return *table;
}

// The first byte of [p, end) from 0x80 up, or end. News texts are mostly ASCII, so runs of it
// are passed over sixteen or eight bytes at a time.
const unsigned char* SkipAscii(const unsigned char* p, const unsigned char* end) {
#if defined(__SSE2__)
  while (end - p >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const int mask = _mm_movemask_epi8(bytes);
    if (mask != 0) return p + __builtin_ctz(static_cast<unsigned>(mask));
    p += 16;
  }
#endif
  while (end - p >= 8) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if ((word & 0x8080808080808080ULL) != 0) break;
    p += 8;
  }
  while (p != end && *p < 0x80) ++p;
  return p;
}

char32_t CodePointOf(const unsigned char* p, int length) {
  char32_t cp = length == 2 ? (p[0] & 0x1F) : length == 3 ? (p[0] & 0x0F) : (p[0] & 0x07);
  for (int k = 1; k < length; ++k) cp = (cp << 6) | (p[k] & 0x3F);
  return cp;
}

}  // namespace

int Utf8SequenceAt(const unsigned char* p, const unsigned char* end) {
  const unsigned lead = p[0];
  if (lead < 0x80) return 1;
  // The range of the second byte narrows for the leads that could otherwise give an overlong
  // form (E0, F0), a surrogate (ED) or a code point past U+10FFFF (F4).
  int length;
  unsigned low = 0x80;
  unsigned high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  for (int k = 1; k < length; ++k) {
    if (p + k == end) return kUtf8CutOff;
    const unsigned byte = p[k];
    if (byte < low || byte > high) return 0;
    low = 0x80;
    high = 0xBF;
  }
  return length;
}

size_t Cp437ForCharacter(char32_t code_point, char* out) {
  if (code_point < 0x80) {
    out[0] = static_cast<char>(code_point);
    return 1;
  }
  const uint8_t byte = code_point < kTableEnd ? CharacterTable()[code_point] : '?';
  if (byte == kEllipsis) {
    std::memcpy(out, "...", 3);
    return 3;
  }
  out[0] = static_cast<char>(byte);
  return 1;
}

bool CheckUtf8(const char* text, size_t size, bool* multibyte, size_t* cut_off) {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  const auto* end = p + size;
  *cut_off = 0;
  for (;;) {
    p = SkipAscii(p, end);
    if (p == end) return true;
    const int length = Utf8SequenceAt(p, end);
    if (length == kUtf8CutOff) {
      *cut_off = static_cast<size_t>(end - p);
      return true;
    }
    if (length == 0) return false;
    *multibyte = true;
    p += length;
  }
}

size_t DecodeUtf8InPlace(char* text, size_t size, bool last, size_t* cut_off) {
  const auto* in = reinterpret_cast<const unsigned char*>(text);
  const auto* end = in + size;
  char* out = text;
  *cut_off = 0;
  // The text written never overtakes the text read: every sequence gives at most its own length.
  for (;;) {
    const unsigned char* run_end = SkipAscii(in, end);
    const size_t run = static_cast<size_t>(run_end - in);
    if (out != reinterpret_cast<const char*>(in)) std::memmove(out, in, run);
    out += run;
    in = run_end;
    if (in == end) break;
    const int length = Utf8SequenceAt(in, end);
    if (length == kUtf8CutOff && !last) {
      *cut_off = static_cast<size_t>(end - in);
      break;
    }
    if (length <= 0) {
      *out++ = '?';
      ++in;
      continue;
    }
    out += Cp437ForCharacter(CodePointOf(in, length), out);
    in += length;
  }
  return static_cast<size_t>(out - text);
}

}  // namespace bbs
