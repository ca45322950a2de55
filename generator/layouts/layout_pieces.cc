/*
 * Small text helpers from which the layouts build their fixed rows.
 */
#include "generator/layouts/layout_pieces.h"

#include "text/cp437.h"

namespace bbs {

std::string_view CutTo(std::string_view text, size_t n) { return text.substr(0, n); }

std::string Repeated(std::string_view glyph, int count) {
  std::string run;
  if (count > 0) {
    // The cast is sound only behind the check above: a negative count would become a huge size.
    run.reserve(glyph.size() * static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) run += glyph;
  }
  return run;
}

std::string GlyphRun(std::string_view utf8_glyph, int count) {
  return Repeated(Utf8ToCp437(utf8_glyph), count);
}

}  // namespace bbs
