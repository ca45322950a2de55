// A body line's two forms: with its caret codes turned into escape sequences, and plain.
//
// Every caret code ("^" and the character after it, or a lone "^" at the end) is removed; the
// ANSI form puts the code's sequence and the text background sequence in its place. For each code
// one space is added at each end of both forms, so the text stays centred about the same middle;
// a line set from its field's first column gets both spaces after it (codeBlanksAfter).
#ifndef GENERATOR_OUTPUT_BODY_LINE_RENDERER_H_
#define GENERATOR_OUTPUT_BODY_LINE_RENDERER_H_

#include <cstddef>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "generator/output/placed_line.h"
#include "generator/output/short_copy.h"

namespace bbs {

// What takes a caret code's place in the ANSI form: the code's sequence (none for an
// unrecognised code or a lone caret) and then the text background sequence. Put together once
// for a text background, the configuration's textBack (ConfigValue::TextBack), inserted as "\x1B["
// + value + "m".
class CodeReplacements {
 public:
  explicit CodeReplacements(std::string_view text_background);
  // By the character after the caret.
  std::string_view For(char code) const {
    const unsigned char c = static_cast<unsigned char>(code);
    return std::string_view(texts_.data() + starts_[c], starts_[c + 1] - starts_[c]);
  }
  // A caret alone at the end of a line.
  std::string_view ForLoneCaret() const { return For(' '); }
  size_t longest() const { return longest_; }

  // The same written at out, with up to kPadded - 1 bytes of scratch after it; gives its end.
  // Each is held in kPadded bytes when the longest fits, and copied whole, so that a code costs
  // no branch on the length of its sequence.
  static constexpr size_t kPadded = 32;
  char* Put(char code, char* out) const {
    const unsigned char c = static_cast<unsigned char>(code);
    if (padded_ == nullptr) return PutBytes(out, For(code));
    std::memcpy(out, padded_.get() + c * kPadded, kPadded);
    return out + (starts_[c + 1] - starts_[c]);
  }

 private:
  std::string texts_;
  size_t starts_[257];
  size_t longest_ = 0;
  std::unique_ptr<char[]> padded_;  // none for a text background too long for it
};

// Both forms of a line set in its field, taken as one line of blanks, text and blanks, written
// straight into rows: at most RenderedBound bytes at each of ansi and plain, of which those past
// the ends given are scratch (the blanks and text of a field are written in whole chunks).
struct RenderedEnds {
  char* ansi;
  char* plain;
};
inline size_t RenderedBound(const PlacedLine& line, const CodeReplacements& replacements) {
  // A code takes at least one character of the text and gives its replacement and a blank at
  // each end; the last may be followed by its scratch.
  return line.left + line.right + line.text.size() * (replacements.longest() + 2) +
         CodeReplacements::kPadded + kChunkSlack;
}
RenderedEnds RenderBodyLine(const PlacedLine& line, const CodeReplacements& replacements,
                            char* ansi, char* plain);

}  // namespace bbs

#endif  // GENERATOR_OUTPUT_BODY_LINE_RENDERER_H_
