#include "generator/output/body_line_renderer.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "common/color_code_table.h"
#include "generator/output/sgr.h"
#include "generator/output/short_copy.h"
#include "generator/reading/byte_marks.h"

namespace bbs {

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
  if (longest_ > kPadded) return;
  padded_ = std::make_unique<char[]>(256 * kPadded);
  for (int c = 0; c < 256; ++c) {
    std::memcpy(padded_.get() + c * kPadded, texts_.data() + starts_[c],
                starts_[c + 1] - starts_[c]);
  }
}

namespace {

// A line without codes: both forms are the field itself, its blanks laid first in whole chunks
// and the text over them. Each form is made on its own: a copy of the one just written would
// read the bytes of many short writes before they have settled.
RenderedEnds RenderPlainField(const PlacedLine& line, char* ansi, char* plain) {
  const size_t width = line.left + line.text.size() + line.right;
  PutSpaceChunks(ansi, width);
  PutSpaceChunks(plain, width);
  PutBytes(ansi + line.left, line.text);
  PutBytes(plain + line.left, line.text);
  return RenderedEnds{ansi + width, plain + width};
}

// A line with codes (starts: a bit for each byte of the text where one begins, in count words).
RenderedEnds RenderCodedLine(const PlacedLine& line, const CodeReplacements& replacements,
                             const uint64_t* starts, size_t count, size_t codes, char* ansi,
                             char* plain) {
  const std::string_view text = line.text;
  const size_t length = text.size();
  // The added blanks before the text come first, so each form is written in one pass from left
  // to right.
  const size_t before = line.codeBlanksAfter ? 0 : codes;
  const size_t after = line.codeBlanksAfter ? 2 * codes : codes;
  ansi = PutSpaces(ansi, before + line.left);
  plain = PutSpaces(plain, before + line.left);
  size_t right = line.right;
  size_t i = 0;
  for (size_t w = 0; w < count; ++w) {
    for (uint64_t bits = starts[w]; bits != 0; bits &= bits - 1) {
      const size_t code = w * 64 + static_cast<size_t>(std::countr_zero(bits));
      // Runs between codes are copied whole, in chunks of sixteen where the text goes on for a
      // chunk past the run: the bytes copied past the run are written over by what follows.
      if (code + kChunkSlack <= length) {
        for (size_t k = i; k < code; k += 16) {
          std::memcpy(ansi + (k - i), text.data() + k, 16);
          std::memcpy(plain + (k - i), text.data() + k, 16);
        }
        ansi += code - i;
        plain += code - i;
      } else {
        ansi = PutBytes(ansi, text.data() + i, code - i);
        plain = PutBytes(plain, text.data() + i, code - i);
      }
      // A caret takes the character after it, or stands alone at the end of the line. A caret
      // at the end of the text takes the first blank after it, which no code begins with.
      // Even an unrecognised code puts the text background back, so a code changes only the
      // foreground of what follows.
      if (code + 1 == length) {
        if (right > 0) --right;
        ansi = replacements.Put(' ', ansi);
      } else {
        ansi = replacements.Put(text[code + 1], ansi);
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

}  // namespace

RenderedEnds RenderBodyLine(const PlacedLine& line, const CodeReplacements& replacements,
                            char* ansi, char* plain) {
  const std::string_view text = line.text;
  // Where the caret codes begin, found by whole words of the line's bytes: a body line's few
  // words in place.
  if (text.size() <= kShortMarked) {
    ShortMarks starts;
    if (line.codeStarts != nullptr) {
      // Those of the text as the reading had it, less any past a cut.
      starts = *line.codeStarts;
      starts.CutTo(text.size());
    } else {
      starts = MarkShort(text, '^');
      KeepShortCodeStarts(starts);
    }
    const size_t codes = starts.Count();
    if (codes == 0) return RenderPlainField(line, ansi, plain);
    return RenderCodedLine(line, replacements, starts.words, 2, codes, ansi, plain);
  }
  ByteMarks starts;
  starts.Mark(text, '^');
  starts.KeepCodeStarts();
  const size_t codes = starts.Count();
  if (codes == 0) return RenderPlainField(line, ansi, plain);
  return RenderCodedLine(line, replacements, starts.words(), starts.wordCount(), codes, ansi,
                         plain);
}

}  // namespace bbs
