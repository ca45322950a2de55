// A body line's two forms: with its caret codes turned into escape sequences, and plain.
//
// Every caret code ("^" and the character after it, or a lone "^" at the end) is removed; the
// ANSI form puts the code's sequence and the text background sequence in its place. For each code
// one space is added at each end of both forms, so the text stays centred about the same middle.
#ifndef GENERATOR_BODY_LINE_RENDERER_H_
#define GENERATOR_BODY_LINE_RENDERER_H_

#include <string>
#include <string_view>

namespace bbs {

struct RenderedLine {
  std::string ansi;
  std::string plain;
};

// text_background is value 6 of the configuration, inserted as "\x1B[" + value + "m".
// Reuses the buffers of out.
void RenderBodyLine(std::string_view line, std::string_view text_background, RenderedLine& out);
RenderedLine RenderBodyLine(std::string_view line, std::string_view text_background);

}  // namespace bbs

#endif  // GENERATOR_BODY_LINE_RENDERER_H_
