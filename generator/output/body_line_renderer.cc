#include "generator/output/body_line_renderer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>

#include "common/color_code_table.h"
#include "generator/output/sgr.h"
#include "generator/output/short_copy.h"
#include "generator/reading/vector_scanning.h"

namespace bbs {
namespace {

// Where the caret codes of a text begin, a bit for each byte: bit i % 64 of words[i / 64]. Every
// "^" takes the character after it, so the second caret of "^^" begins no code. A body line
// needs two words; a longer text gets room of its own.
class CodeStarts {
 public:
  explicit CodeStarts(std::string_view text) {
    countWords_ = (text.size() + 63) / 64;
    if (countWords_ > kLocalWords) {
      heap_.reset(new uint64_t[countWords_]);
      words_ = heap_.get();
    }
    MarkCarets(text);
    KeepCodeStarts();
  }

  size_t count() const { return codes_; }
  size_t wordCount() const { return countWords_; }
  uint64_t word(size_t i) const { return words_[i]; }

 private:
  static constexpr size_t kLocalWords = 2;

  // Whole chunks first, then what is left: the last chunk of the text, without the bytes already
  // looked at, or byte by byte when the text is shorter than a chunk. Each word of the map is
  // gathered in a register and stored once. A chunk is sixteen bytes tested at once by SSE2 (the
  // vector scanners) or eight looked at one by one.
  void MarkCarets(std::string_view text) {
#if BBS_SSE2_SCANNERS
    if (VectorScanners::on()) return MarkCaretsBy<16, CaretsOfSixteen>(text);
#endif
    MarkCaretsBy<8, CaretsOfEight>(text);
  }

  template <size_t kChunk, uint64_t (*CaretsOfChunk)(const char*)>
  void MarkCaretsBy(std::string_view text) {
    const size_t size = text.size();
    size_t base = 0;
    for (size_t w = 0; w < countWords_; ++w) {
      const size_t word_end = std::min(size, base + 64);
      uint64_t carets = 0;
      for (; base + kChunk <= word_end; base += kChunk)
        carets |= CaretsOfChunk(text.data() + base) << (base % 64);
      if (base < word_end) carets |= CaretsOfRest<kChunk, CaretsOfChunk>(text, base) << (base % 64);
      base = word_end;
      words_[w] = carets;
    }
  }

  // The carets of the bytes from base to the end, fewer than a chunk.
  template <size_t kChunk, uint64_t (*CaretsOfChunk)(const char*)>
  static uint64_t CaretsOfRest(std::string_view text, size_t base) {
    const size_t size = text.size();
    if (size >= kChunk)
      return CaretsOfChunk(text.data() + size - kChunk) >> (kChunk - (size - base));
    uint64_t carets = 0;
    for (size_t i = base; i < size; ++i)
      if (text[i] == '^') carets |= uint64_t{1} << (i - base);
    return carets;
  }

#if BBS_SSE2_SCANNERS
  // Bit k marks a caret at byte k of the sixteen from bytes: one compare of all sixteen.
  static uint64_t CaretsOfSixteen(const char* bytes) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('^'))));
  }
#endif

  static uint64_t CaretsOfEight(const char* bytes) {
    uint64_t carets = 0;
    for (size_t i = 0; i < 8; ++i)
      if (bytes[i] == '^') carets |= uint64_t{1} << i;
    return carets;
  }

  void KeepCodeStarts() {
    bool first_taken = false;  // the first byte of a word is the code character of a caret before
    for (size_t w = 0; w < countWords_; ++w) {
      uint64_t carets = words_[w];
      if (first_taken) carets &= ~uint64_t{1};
      first_taken = false;
      uint64_t starts = 0;
      while (carets != 0) {
        const uint64_t lowest = carets & -carets;
        starts |= lowest;
        ++codes_;
        carets &= ~lowest;
        if (lowest >> 63) {
          first_taken = true;
        } else {
          carets &= ~(lowest << 1);
        }
      }
      words_[w] = starts;
    }
  }

  uint64_t local_[kLocalWords];
  std::unique_ptr<uint64_t[]> heap_;
  uint64_t* words_ = local_;
  size_t countWords_ = 0;
  size_t codes_ = 0;
};

}  // namespace

CodeReplacements::CodeReplacements(std::string_view text_background) {
  const std::string background = Sgr(text_background);
  for (int c = 0; c < 256; ++c) {
    const char code[2] = {'^', static_cast<char>(c)};
    starts_[c] = texts_.size();
    texts_ += TranslateColorCode(std::string_view(code, 2));
    texts_ += background;
    longest_ = std::max(longest_, texts_.size() - starts_[c]);
  }
  starts_[256] = texts_.size();
}

RenderedEnds RenderBodyLine(const PlacedLine& line, const CodeReplacements& replacements,
                            char* ansi, char* plain) {
  const std::string_view text = line.text;
  const size_t length = text.size();
  const CodeStarts starts(text);
  const size_t codes = starts.count();
  if (codes == 0) {
    // Most lines: both forms are the field itself.
    char* const begin = ansi;
    ansi = PutSpaces(ansi, line.left);
    ansi = PutBytes(ansi, text);
    ansi = PutSpaces(ansi, line.right);
    plain = PutBytes(plain, begin, static_cast<size_t>(ansi - begin));
    return RenderedEnds{ansi, plain};
  }
  // The added blanks before the text come first, so each form is written in one pass from left
  // to right.
  const size_t before = line.codeBlanksAfter ? 0 : codes;
  const size_t after = line.codeBlanksAfter ? 2 * codes : codes;
  ansi = PutSpaces(ansi, before + line.left);
  plain = PutSpaces(plain, before + line.left);
  size_t right = line.right;
  size_t i = 0;
  for (size_t w = 0; w < starts.wordCount(); ++w) {
    for (uint64_t bits = starts.word(w); bits != 0; bits &= bits - 1) {
      const size_t code = w * 64 + static_cast<size_t>(std::countr_zero(bits));
      // Runs between codes are copied whole.
      ansi = PutBytes(ansi, text.data() + i, code - i);
      plain = PutBytes(plain, text.data() + i, code - i);
      // A caret takes the character after it, or stands alone at the end of the line. A caret
      // at the end of the text takes the first blank after it, which no code begins with.
      // Even an unrecognised code puts the text background back, so a code changes only the
      // foreground of what follows.
      if (code + 1 == length) {
        if (right > 0) --right;
        ansi = PutBytes(ansi, replacements.ForLoneCaret());
      } else {
        ansi = PutBytes(ansi, replacements.For(text[code + 1]));
      }
      i = code + 2;
    }
  }
  if (i < length) {
    ansi = PutBytes(ansi, text.data() + i, length - i);
    plain = PutBytes(plain, text.data() + i, length - i);
  }
  ansi = PutSpaces(ansi, right + after);
  plain = PutSpaces(plain, right + after);
  return RenderedEnds{ansi, plain};
}

}  // namespace bbs
