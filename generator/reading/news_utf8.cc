#include "generator/reading/news_utf8.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "generator/reading/byte_marks.h"
#include "generator/reading/vector_scanning.h"
#include "text/cp437.h"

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

// The characters of Windows-1252 from 0x80 to 0x9F, where it differs from Latin-1 (whose
// characters 0xA0 to 0xFF it shares); 0 for the five bytes it leaves without one.
constexpr char32_t kWindows1252Low[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,       // 88-8F
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,  // 98-9F
};

// The Windows-1252 character of a byte from 0x80 up; 0 when the byte stands for none.
inline char32_t Windows1252Character(unsigned char byte) {
  return byte < 0xA0 ? kWindows1252Low[byte - 0x80] : byte;
}

constexpr uint64_t kHighBits = 0x8080808080808080ULL;

// The high bits of eight bytes at p; nonzero when one of them is not ASCII.
inline uint64_t HighBitsOf(const unsigned char* p, uint64_t* word) {
  std::memcpy(word, p, sizeof *word);
  return *word & kHighBits;
}

// The offset of the first byte whose high bit is marked (little-endian order of the word).
inline size_t FirstMarked(uint64_t marks) {
  if constexpr (std::endian::native == std::endian::little) {
    return static_cast<size_t>(std::countr_zero(marks)) / 8;
  } else {
    return static_cast<size_t>(std::countl_zero(marks)) / 8;
  }
}

// The first byte from 0x80 up in [p, end), or end: sixteen bytes at a time by SSE2 (the vector
// scanners), eight at a time in a word, then byte by byte.
inline const unsigned char* NextBeyondAscii(const unsigned char* p, const unsigned char* end,
                                            [[maybe_unused]] bool vectors) {
#if BBS_SSE2_SCANNERS
  if (vectors) {
    for (; end - p >= 16; p += 16) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
      const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(bytes));
      if (mask != 0) return p + std::countr_zero(mask);
    }
  }
#endif
  for (; end - p >= 8; p += 8) {
    uint64_t word;
    if (const uint64_t marks = HighBitsOf(p, &word)) return p + FirstMarked(marks);
  }
  while (p != end && *p < 0x80) ++p;
  return p;
}

inline bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of a two- or three-byte sequence at p that is valid and whole, else 0: the common
// characters of a news text, told without the general test.
inline int CommonSequenceAt(const unsigned char* p, const unsigned char* end) {
  const unsigned lead = p[0];
  if (lead >= 0xC2 && lead <= 0xDF) return end - p >= 2 && IsContinuation(p[1]) ? 2 : 0;
  if (lead >= 0xE1 && lead <= 0xEF && lead != 0xED) {
    return end - p >= 3 && IsContinuation(p[1]) && IsContinuation(p[2]) ? 3 : 0;
  }
  return 0;
}

char32_t CodePointOf(const unsigned char* p, int length) {
  char32_t cp = length == 2 ? (p[0] & 0x1F) : length == 3 ? (p[0] & 0x0F) : (p[0] & 0x07);
  for (int k = 1; k < length; ++k) cp = (cp << 6) | (p[k] & 0x3F);
  return cp;
}

// Utf8SequenceAt when the bytes begin a valid sequence that the end of the block cuts off.
constexpr int kUtf8CutOff = -1;

// The length (1 to 4) of the valid UTF-8 sequence that begins at p, 0 when the bytes there begin
// none (a stray continuation byte, an overlong form, a surrogate, a code point past U+10FFFF), or
// kUtf8CutOff. p is before end.
int Utf8SequenceAt(const unsigned char* p, const unsigned char* end) {
  const unsigned lead = p[0];
  if (lead < 0x80) return 1;
  const Utf8Lead shape = Utf8LeadOf(static_cast<unsigned char>(lead));
  if (shape.length == 0) return 0;
  const int length = shape.length;
  unsigned low = shape.secondLow;
  unsigned high = shape.secondHigh;
  for (int k = 1; k < length; ++k) {
    if (p + k == end) return kUtf8CutOff;
    const unsigned byte = p[k];
    if (byte < low || byte > high) return 0;
    low = 0x80;
    high = 0xBF;
  }
  return length;
}

// The CP437 text of the table's entry for a character: its byte, or "...". Returns its length.
inline size_t WriteTableEntry(uint8_t entry, unsigned char* out) {
  if (entry != kEllipsis) {
    *out = entry;
    return 1;
  }
  std::memcpy(out, "...", 3);
  return 3;
}

// The CP437 text of one character, written to out (room for 3 bytes); returns its length.
size_t Cp437ForCharacter(char32_t code_point, unsigned char* out) {
  if (code_point < 0x80) {
    *out = static_cast<unsigned char>(code_point);
    return 1;
  }
  return WriteTableEntry(code_point < kTableEnd ? CharacterTable()[code_point] : '?', out);
}

// Copies the ASCII that begins at in to out, at most n bytes (n at least 1, no more than are left
// to read or there is room for), and returns its length: 0 when the byte at in is beyond ASCII.
// Sixteen or eight bytes are stored whole where n allows, and only their ASCII part counts.
inline size_t CopyAscii(const unsigned char* in, size_t n, unsigned char* out,
                        [[maybe_unused]] bool vectors) {
#if BBS_SSE2_SCANNERS
  if (vectors && n >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(bytes));
    return mask == 0 ? 16 : static_cast<size_t>(std::countr_zero(mask));
  }
#endif
  if (n >= 8) {
    uint64_t word;
    const uint64_t marks = HighBitsOf(in, &word);
    std::memcpy(out, &word, sizeof word);
    return marks == 0 ? 8 : FirstMarked(marks);
  }
  if (*in >= 0x80) return 0;
  *out = *in;
  return 1;
}

// What decoding one character did: the bytes it took and the bytes it wrote. Nothing taken:
// the bytes at in begin a sequence that the end of the block cuts off.
struct DecodedCharacter {
  size_t taken;
  size_t written;
};

// Writes the CP437 text of a character, telling findings when it has no place there.
inline size_t WriteCharacter(const unsigned char* at, char32_t code_point, unsigned char* out,
                             Utf8Findings& findings) {
  const size_t written = Cp437ForCharacter(code_point, out);
  if (*out == '?') findings.NoPlace(reinterpret_cast<const char*>(at), code_point);
  return written;
}

// A byte outside valid UTF-8, read as its Windows-1252 character.
inline size_t WriteStrayByte(const unsigned char* at, unsigned char* out, Utf8Findings& findings) {
  const char32_t code_point = Windows1252Character(*at);
  findings.Stray(reinterpret_cast<const char*>(at), code_point != 0);
  if (code_point == 0) {
    *out = '?';
    return 1;
  }
  return WriteCharacter(at, code_point, out, findings);
}

// Decodes the character beyond ASCII at in, or the byte there that is not part of valid UTF-8.
// The two- and three-byte characters of a news text take the short way through the table; a
// sequence cut off by end is left for the next block unless the block is the last.
inline DecodedCharacter DecodeBeyondAscii(const unsigned char* in, const unsigned char* end,
                                          unsigned char* out, bool last, const uint8_t* table,
                                          Utf8Findings& findings) {
  const int length = CommonSequenceAt(in, end);
  if (length == 2) {
    const char32_t code_point = ((in[0] & 0x1Fu) << 6) | (in[1] & 0x3Fu);
    *out = table[code_point];
    if (*out == '?') findings.NoPlace(reinterpret_cast<const char*>(in), code_point);
    return {2, 1};
  }
  if (length == 3) {
    const char32_t code_point = ((in[0] & 0x0Fu) << 12) | ((in[1] & 0x3Fu) << 6) | (in[2] & 0x3Fu);
    if (code_point >= kTableEnd) return {3, WriteCharacter(in, code_point, out, findings)};
    const size_t written = WriteTableEntry(table[code_point], out);
    if (*out == '?') findings.NoPlace(reinterpret_cast<const char*>(in), code_point);
    return {3, written};
  }
  const int general = Utf8SequenceAt(in, end);
  if (general == kUtf8CutOff && !last) return {0, 0};
  if (general <= 0) return {1, WriteStrayByte(in, out, findings)};
  return {static_cast<size_t>(general),
          WriteCharacter(in, CodePointOf(in, general), out, findings)};
}

#if BBS_SSE2_SCANNERS
// Utf8Tally over the chunks of sixteen bytes from p on, as long as the byte after a chunk is
// there to be read: where no byte that may lead a sequence (0xC2 and up) is followed by a
// continuation byte (0x80 to 0xBF), no valid sequence begins, and every byte beyond ASCII is
// stray but those of a sequence that began in the chunk before (covered). Such chunks, all of a
// CP437 text's but where its box drawing pairs up as UTF-8, are counted in the lanes of a vector
// without a branch; the others go byte by byte. Gives where the count stands, at the start of a
// character.
const unsigned char* TallyChunks(const unsigned char* p, const unsigned char* end,
                                 uint64_t* multibyte, uint64_t* invalid) {
  const __m128i lowest_lead = _mm_set1_epi8(static_cast<char>(0xC2));
  const __m128i top_two = _mm_set1_epi8(static_cast<char>(0xC0));
  const __m128i continuation = _mm_set1_epi8(static_cast<char>(0x80));
  const __m128i zero = _mm_setzero_si128();
  // The lanes past the first covered bytes, for covered from 0 to 3.
  alignas(16) static constexpr unsigned char kPastCovered[4][16] = {
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
       0xFF},
      {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
      {0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
      {0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
  };
  // Each lane counts the stray bytes at its place, up to 255 chunks before they are added up.
  __m128i counts = zero;
  int rounds = 0;
  const auto add_up = [&] {
    const __m128i halves = _mm_sad_epu8(counts, zero);
    *invalid += static_cast<uint64_t>(_mm_cvtsi128_si32(halves)) +
                static_cast<uint64_t>(_mm_cvtsi128_si32(_mm_srli_si128(halves, 8)));
    counts = zero;
    rounds = 0;
  };
  size_t covered = 0;
  for (; end - p > 16; p += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1));
    const __m128i leads = _mm_cmpeq_epi8(_mm_max_epu8(bytes, lowest_lead), bytes);
    const __m128i continued = _mm_cmpeq_epi8(_mm_and_si128(after, top_two), continuation);
    const __m128i past = _mm_load_si128(reinterpret_cast<const __m128i*>(kPastCovered[covered]));
    if (_mm_movemask_epi8(_mm_and_si128(_mm_and_si128(leads, continued), past)) == 0) {
      // A stray byte is -1 in its lane.
      counts = _mm_sub_epi8(counts, _mm_and_si128(_mm_cmplt_epi8(bytes, zero), past));
      covered = 0;
      if (++rounds == 255) add_up();
      continue;
    }
    const unsigned char* q = p + covered;
    const unsigned char* const chunk_end = p + 16;
    while (q < chunk_end) {
      if (*q < 0x80) {
        ++q;
        continue;
      }
      int length = *q < 0xC2 ? 0 : CommonSequenceAt(q, end);
      if (length == 0 && *q >= 0xC2) length = Utf8SequenceAt(q, end);
      if (length == kUtf8CutOff) {
        add_up();
        return q;  // at the end of the block: the caller carries it
      }
      if (length <= 0) {
        ++*invalid;
        ++q;
        continue;
      }
      ++*multibyte;
      q += length;
    }
    covered = static_cast<size_t>(q - chunk_end);
  }
  add_up();
  return p + covered;
}
#endif

}  // namespace

bool CheckUtf8(const char* text, size_t size, bool* multibyte, size_t* cut_off) {
  const auto* p = reinterpret_cast<const unsigned char*>(text);
  const auto* end = p + size;
  *cut_off = 0;
  while (p != end) {
    // News texts are mostly ASCII, passed over eight bytes at a time.
    uint64_t word;
    if (end - p >= 8) {
      const uint64_t marks = HighBitsOf(p, &word);
      if (marks == 0) {
        p += 8;
        continue;
      }
      p += FirstMarked(marks);
    } else if (*p < 0x80) {
      ++p;
      continue;
    }
    int length = CommonSequenceAt(p, end);
    if (length == 0) length = Utf8SequenceAt(p, end);
    if (length == kUtf8CutOff) {
      *cut_off = static_cast<size_t>(end - p);
      return true;
    }
    if (length == 0) return false;
    *multibyte = true;
    p += length;
  }
  return true;
}

size_t DecodeUtf8(const char* text, size_t size, char* out_text, size_t room, bool last,
                  size_t* taken, Utf8Findings& findings) {
  const auto* in = reinterpret_cast<const unsigned char*>(text);
  const auto* end = in + size;
  auto* out = reinterpret_cast<unsigned char*>(out_text);
  auto* const out_end = out + room;
  const uint8_t* const table = CharacterTable().data();
#if BBS_SSE2_SCANNERS
  const bool vectors = VectorScanners::on();
#else
  const bool vectors = false;
#endif
  while (in != end && out != out_end) {
    const size_t n = std::min(static_cast<size_t>(end - in), static_cast<size_t>(out_end - out));
    const size_t ascii = CopyAscii(in, n, out, vectors);
    in += ascii;
    out += ascii;
    if (in == end || *in < 0x80) continue;
    if (out_end - out < static_cast<ptrdiff_t>(kDecodedGrowth)) break;
    const DecodedCharacter character = DecodeBeyondAscii(in, end, out, last, table, findings);
    if (character.taken == 0) break;
    in += character.taken;
    out += character.written;
  }
  *taken = static_cast<size_t>(in - reinterpret_cast<const unsigned char*>(text));
  return static_cast<size_t>(out - reinterpret_cast<unsigned char*>(out_text));
}

size_t Utf8CharacterLength(const char* p, const char* end) {
  const int length = Utf8SequenceAt(reinterpret_cast<const unsigned char*>(p),
                                    reinterpret_cast<const unsigned char*>(end));
  return length > 0 ? static_cast<size_t>(length) : 1;
}

#if BBS_SSSE3_SCANNERS
namespace {

// The error classes of two neighbouring bytes: three table lookups (by the high half of the
// byte before, by its low half, and by the high half of the byte itself) give for each byte
// the classes its pair with the byte before may be wrong in; a bit left standing in all three
// marks an error.
constexpr char kTooShort = 1 << 0;      // a lead followed by no continuation
constexpr char kTooLong = 1 << 1;       // ASCII followed by a continuation
constexpr char kOverlong3 = 1 << 2;     // E0 followed by 80-9F
constexpr char kTooLarge = 1 << 3;      // F4 followed by 90-BF, or F5-FF followed by 90-BF
constexpr char kSurrogate = 1 << 4;     // ED followed by A0-BF
constexpr char kOverlong2 = 1 << 5;     // C0 or C1 followed by a continuation
constexpr char kTooLarge1000 = 1 << 6;  // F5-FF followed by 80-8F
constexpr char kOverlong4 = 1 << 6;     // F0 followed by 80-8F
constexpr char kTwoConts = static_cast<char>(1 << 7);  // a continuation after a continuation
constexpr char kCarry = kTooShort | kTooLong | kTwoConts;

__attribute__((target("ssse3"))) __m128i HighNibbles(__m128i bytes) {
  return _mm_and_si128(_mm_srli_epi16(bytes, 4), _mm_set1_epi8(0x0F));
}

// The three tables of the error classes.
struct ErrorClasses {
  __m128i firstHigh;
  __m128i firstLow;
  __m128i secondHigh;
};

__attribute__((target("ssse3"))) ErrorClasses MakeErrorClasses() {
  constexpr char kLarge = kCarry | kTooLarge | kTooLarge1000;
  constexpr char kAfterLead = kTooLong | kOverlong2 | kTwoConts;
  return ErrorClasses{
      _mm_setr_epi8(kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong, kTooLong,
                    kTwoConts, kTwoConts, kTwoConts, kTwoConts, kTooShort | kOverlong2, kTooShort,
                    kTooShort | kOverlong3 | kSurrogate,
                    kTooShort | kTooLarge | kTooLarge1000 | kOverlong4),
      _mm_setr_epi8(kCarry | kOverlong3 | kOverlong2 | kOverlong4, kCarry | kOverlong2, kCarry,
                    kCarry, kCarry | kTooLarge, kLarge, kLarge, kLarge, kLarge, kLarge, kLarge,
                    kLarge, kLarge, kLarge | kSurrogate, kLarge, kLarge),
      _mm_setr_epi8(kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort, kTooShort,
                    kTooShort, kAfterLead | kOverlong3 | kTooLarge1000 | kOverlong4,
                    kAfterLead | kOverlong3 | kTooLarge, kAfterLead | kSurrogate | kTooLarge,
                    kAfterLead | kSurrogate | kTooLarge, kTooShort, kTooShort, kTooShort,
                    kTooShort),
  };
}

// Tests one chunk of sixteen bytes after previous, the chunk before it; adds its errors.
__attribute__((target("ssse3"))) inline void CheckChunk(const ErrorClasses& classes_of,
                                                        __m128i bytes, __m128i& previous,
                                                        __m128i& error) {
  const __m128i low_nibble = _mm_set1_epi8(0x0F);
  const __m128i before1 = _mm_alignr_epi8(bytes, previous, 15);
  const __m128i classes = _mm_and_si128(
      _mm_and_si128(_mm_shuffle_epi8(classes_of.firstHigh, HighNibbles(before1)),
                    _mm_shuffle_epi8(classes_of.firstLow, _mm_and_si128(before1, low_nibble))),
      _mm_shuffle_epi8(classes_of.secondHigh, HighNibbles(bytes)));
  // The third and fourth bytes of a sequence must be continuations, and only they may follow a
  // continuation: saturating subtraction leaves the high bit where the lead lies 2 or 3 back.
  const __m128i before2 = _mm_alignr_epi8(bytes, previous, 14);
  const __m128i before3 = _mm_alignr_epi8(bytes, previous, 13);
  const __m128i third = _mm_subs_epu8(before2, _mm_set1_epi8(static_cast<char>(0xE0 - 0x80)));
  const __m128i fourth = _mm_subs_epu8(before3, _mm_set1_epi8(static_cast<char>(0xF0 - 0x80)));
  const __m128i must_continue =
      _mm_and_si128(_mm_or_si128(third, fourth), _mm_set1_epi8(static_cast<char>(0x80)));
  error = _mm_or_si128(error, _mm_xor_si128(must_continue, classes));
  previous = bytes;
}

// Tests count chunks of sixteen bytes at p; state holds the last chunk and the error bits. A
// sequence cut off by the end of a chunk is judged with the next one. Sets *high when a byte
// from 0x80 up was met.
__attribute__((target("ssse3"))) void CheckChunks(const unsigned char* p, size_t count,
                                                  unsigned char* state, bool* high) {
  const ErrorClasses classes = MakeErrorClasses();
  __m128i previous = _mm_load_si128(reinterpret_cast<const __m128i*>(state));
  __m128i error = _mm_load_si128(reinterpret_cast<const __m128i*>(state + 16));
  __m128i seen = _mm_setzero_si128();
  // After a chunk that ends inside a sequence, one of ASCII is an error: a lead among the last
  // three bytes that wants more bytes than are left (0xC0 and up last, 0xE0 and up before it,
  // 0xF0 and up before that) leaves a byte above 0 where the most each place may hold is taken
  // off.
  const __m128i most_before_ascii =
      _mm_setr_epi8(-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, static_cast<char>(0xEF),
                    static_cast<char>(0xDF), static_cast<char>(0xBF));
  size_t i = 0;
  // Sixteen chunks at a time: a run of 256 bytes of ASCII, most of a text in CP437 or of plain
  // ASCII, is passed over at once, once the run before was ASCII too. A run with a byte beyond
  // ASCII goes the whole way, and so does the run after it without a test of its own: a UTF-8
  // text with letters beyond ASCII here and there hardly ever leaves 256 bytes without one.
  constexpr size_t kRun = 16;
  bool ascii_before = true;
  for (; i + kRun <= count; i += kRun, p += 16 * kRun) {
    if (ascii_before) {
      __m128i any = _mm_setzero_si128();
      for (size_t k = 0; k < kRun; ++k) {
        any = _mm_or_si128(any, _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k)));
      }
      if (_mm_movemask_epi8(any) == 0) {
        error = _mm_or_si128(error, _mm_subs_epu8(previous, most_before_ascii));
        previous = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * (kRun - 1)));
        continue;
      }
    }
    __m128i any = _mm_setzero_si128();
    for (size_t k = 0; k < kRun; ++k) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * k));
      any = _mm_or_si128(any, bytes);
      CheckChunk(classes, bytes, previous, error);
    }
    seen = _mm_or_si128(seen, any);
    ascii_before = _mm_movemask_epi8(any) == 0;
  }
  for (; i < count; ++i, p += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    seen = _mm_or_si128(seen, bytes);
    CheckChunk(classes, bytes, previous, error);
  }
  _mm_store_si128(reinterpret_cast<__m128i*>(state), previous);
  _mm_store_si128(reinterpret_cast<__m128i*>(state + 16), error);
  if (_mm_movemask_epi8(seen) != 0) *high = true;
}

bool AnyByteSet(const unsigned char* bytes, size_t size) {
  unsigned char any = 0;
  for (size_t i = 0; i < size; ++i) any |= bytes[i];
  return any != 0;
}

}  // namespace
#endif

Utf8Validator::Utf8Validator(bool vectors) : vectors_(false) {
#if BBS_SSSE3_SCANNERS
  vectors_ = vectors && __builtin_cpu_supports("ssse3");
#else
  (void)vectors;
#endif
}

bool Utf8Validator::Take(const char* block, size_t size) {
  if (!valid_) return false;
  const auto* p = reinterpret_cast<const unsigned char*>(block);
#if BBS_SSSE3_SCANNERS
  if (vectors_) {
    if (tailLength_ != 0) {
      const size_t n = std::min(size, sizeof tail_ - tailLength_);
      std::memcpy(tail_ + tailLength_, p, n);
      tailLength_ += n;
      p += n;
      size -= n;
      if (tailLength_ < sizeof tail_) return true;
      CheckChunks(tail_, 1, state_, &multibyte_);
      tailLength_ = 0;
    }
    CheckChunks(p, size / 16, state_, &multibyte_);
    tailLength_ = size % 16;
    std::memcpy(tail_, p + size - tailLength_, tailLength_);
    valid_ = !AnyByteSet(state_ + 16, 16);
    return valid_;
  }
#endif
  if (tailLength_ != 0) {
    // The cut-off sequence with as many bytes of this block as it may need.
    unsigned char joined[8];
    const size_t n = std::min(size, size_t{4});
    std::memcpy(joined, tail_, tailLength_);
    std::memcpy(joined + tailLength_, p, n);
    const int length = Utf8SequenceAt(joined, joined + tailLength_ + n);
    if (length == 0) return valid_ = false;
    if (length == kUtf8CutOff) {
      std::memcpy(tail_ + tailLength_, p, size);  // size < 3 here
      tailLength_ += size;
      return true;
    }
    multibyte_ = true;
    p += static_cast<size_t>(length) - tailLength_;
    size -= static_cast<size_t>(length) - tailLength_;
    tailLength_ = 0;
  }
  size_t cut_off = 0;
  if (!CheckUtf8(reinterpret_cast<const char*>(p), size, &multibyte_, &cut_off)) {
    return valid_ = false;
  }
  std::memcpy(tail_, p + size - cut_off, cut_off);
  tailLength_ = cut_off;
  return true;
}

bool Utf8Validator::Finish() {
  if (!valid_) return false;
#if BBS_SSSE3_SCANNERS
  if (vectors_) {
    // Blanks after the end: a sequence cut off by it shows as one too short.
    std::memset(tail_ + tailLength_, ' ', sizeof tail_ - tailLength_);
    CheckChunks(tail_, 1, state_, &multibyte_);
    tailLength_ = 0;
    valid_ = !AnyByteSet(state_ + 16, 16);
    return valid_ && multibyte_;
  }
#endif
  valid_ = tailLength_ == 0;
  return valid_ && multibyte_;
}

void Utf8Tally::Take(const char* block, size_t size) {
  const auto* p = reinterpret_cast<const unsigned char*>(block);
  const auto* end = p + size;
  if (carriedLength_ != 0 && p != end) {
    // The cut-off sequence with as many bytes of this block as it may need.
    unsigned char joined[8];
    const size_t n = std::min(size, size_t{4});
    std::memcpy(joined, carried_, carriedLength_);
    std::memcpy(joined + carriedLength_, p, n);
    const int length = Utf8SequenceAt(joined, joined + carriedLength_ + n);
    if (length == kUtf8CutOff) {
      std::memcpy(carried_ + carriedLength_, p, size);  // size < 3 here
      carriedLength_ += size;
      return;
    }
    if (length == 0) {
      // The lead and the continuations after it each stand alone.
      invalid_ += carriedLength_;
    } else {
      ++multibyte_;
      p += static_cast<size_t>(length) - carriedLength_;
    }
    carriedLength_ = 0;
  }
#if BBS_SSE2_SCANNERS
  const bool vectors = VectorScanners::on();
#else
  const bool vectors = false;
#endif
#if BBS_SSE2_SCANNERS
  if (vectors) p = TallyChunks(p, end, &multibyte_, &invalid_);
#endif
  // The bytes from 0x80 up are a few in a line of a news text: those between are passed over.
  while ((p = NextBeyondAscii(p, end, vectors)) != end) {
    // A continuation byte alone, or the lead of an overlong form: the most of a CP437 text's
    // letters, told at once.
    if (*p < 0xC2) {
      ++invalid_;
      ++p;
      continue;
    }
    int length = CommonSequenceAt(p, end);
    if (length == 0) length = Utf8SequenceAt(p, end);
    if (length == kUtf8CutOff) {
      carriedLength_ = static_cast<size_t>(end - p);
      std::memcpy(carried_, p, carriedLength_);
      return;
    }
    if (length == 0) {
      ++invalid_;
      ++p;
      continue;
    }
    ++multibyte_;
    p += length;
  }
}

void Utf8Tally::Finish() {
  invalid_ += carriedLength_;
  carriedLength_ = 0;
}
}  // namespace bbs
