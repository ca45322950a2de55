// Test support: both forms of a body line as strings, rendered from the line alone. The layouts
// render a line set in its field straight into their rows (RenderBodyLine of a PlacedLine); this
// is the same rendering of a line without blanks around it, to compare with hand-made forms.
#ifndef GENERATOR_OUTPUT_TESTS_RENDERED_LINE_H_
#define GENERATOR_OUTPUT_TESTS_RENDERED_LINE_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "generator/output/body_line_renderer.h"

namespace bbs {

struct RenderedLine {
  std::string ansi;
  std::string plain;
};

// A line set in its field, rendered alone. Reuses the buffers of out.
inline void RenderBodyLine(const PlacedLine& placed, const CodeReplacements& replacements,
                           RenderedLine& out) {
  const size_t bound = RenderedBound(placed, replacements);
  out.ansi.resize(bound);
  out.plain.resize(bound);
  const RenderedEnds ends = RenderBodyLine(placed, replacements, out.ansi.data(), out.plain.data());
  out.ansi.resize(static_cast<size_t>(ends.ansi - out.ansi.data()));
  out.plain.resize(static_cast<size_t>(ends.plain - out.plain.data()));
}

inline RenderedLine RenderBodyLine(const PlacedLine& placed, const CodeReplacements& replacements) {
  RenderedLine out;
  RenderBodyLine(placed, replacements, out);
  return out;
}

// text_background is the configuration's textBack (ConfigValue::TextBack), inserted as "\x1B[" +
// value + "m". Reuses the buffers of out.
inline void RenderBodyLine(std::string_view line, std::string_view text_background,
                           RenderedLine& out) {
  RenderBodyLine(PlacedLine{0, line, 0}, CodeReplacements(text_background), out);
}

inline RenderedLine RenderBodyLine(std::string_view line, std::string_view text_background) {
  RenderedLine out;
  RenderBodyLine(line, text_background, out);
  return out;
}

}  // namespace bbs

#endif  // GENERATOR_OUTPUT_TESTS_RENDERED_LINE_H_
