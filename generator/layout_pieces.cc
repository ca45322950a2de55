/*
 * Cuts, repeats and wraps short strings for the rows; GlyphRun converts its glyph to CP437 first
 * and leaves the repeating to Repeated.
 */
#include "generator/layout_pieces.h"

#include "text/cp437.h"

namespace bbs {

std::string_view CutTo(std::string_view text, size_t n) { return text.substr(0, n); }

std::string Repeated(std::string_view glyph, int count) {
  std::string run;
  // The test also keeps a negative count from turning into a huge size_t in reserve.
  if (count > 0) {
    run.reserve(glyph.size() * static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) run += glyph;
  }
  return run;
}

std::string GlyphRun(std::string_view utf8_glyph, int count) {
  return Repeated(Utf8ToCp437(utf8_glyph), count);
}

std::string Sgr(std::string_view parameters) {
  std::string sequence = "\x1B[";
  sequence += parameters;
  sequence += 'm';
  return sequence;
}

}  // namespace bbs
