// A body line's two forms: with its caret codes turned into escape sequences, and plain.
//
// Every caret code ("^" and the character after it, or a lone "^" at the end) is removed; the
// ANSI form puts the code's sequence and the text background sequence in its place. For each code
// one space is added at each end of both forms, so the text stays centred about the same middle.
#ifndef GENERATOR_BODY_LINE_RENDERER_H_
#define GENERATOR_BODY_LINE_RENDERER_H_

#include <string>
#include <string_view>

#include "generator/placed_line.h"
#include "generator/row_block.h"

namespace bbs {

struct RenderedLine {
  std::string ansi;
  std::string plain;
};

// text_background is value 6 of the configuration, inserted as "\x1B[" + value + "m".
// Reuses the buffers of out.
void RenderBodyLine(std::string_view line, std::string_view text_background, RenderedLine& out);
RenderedLine RenderBodyLine(std::string_view line, std::string_view text_background);

// The two forms of a line set in its field (the blanks, then the text, then the blanks, as one
// line), appended to the rows in hand of two row blocks: a body row written without building
// the field or either form on its own.
void RenderBodyLine(const PlacedLine& line, std::string_view text_background, RowBlock& ansi,
                    RowBlock& plain);

}  // namespace bbs

#endif  // GENERATOR_BODY_LINE_RENDERER_H_
