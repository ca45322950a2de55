/*
 * Replaces the characters markup reads by references, in a single glyph or a whole text; both ways
 * take them from ReferenceOf, so they cannot differ.
 */
#include "generator/surfaces/markup_text.h"

#include "text/cp437.h"

namespace bbs {
namespace {

// The reference of a character markup reads, or nothing for any other.
std::string_view ReferenceOf(char32_t glyph) {
  switch (glyph) {
    case U'<':
      return "&lt;";
    case U'>':
      return "&gt;";
    case U'&':
      return "&amp;";
    case U'"':
      return "&quot;";
    case U'\'':
      return "&#39;";
    default:
      return {};
  }
}

}  // namespace

void AppendEscapedGlyph(char32_t glyph, std::string& out) {
  const std::string_view reference = ReferenceOf(glyph);
  if (!reference.empty()) {
    out += reference;
  } else if (glyph < 0x80) {
    out += static_cast<char>(glyph);
  } else {
    AppendUtf8(glyph, out);
  }
}

std::string EscapedMarkup(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (const char c : utf8) {
    // Single bytes are enough: those of a multi-byte UTF-8 character are all 0x80 or above, so
    // none equals one of the five.
    const std::string_view reference = ReferenceOf(static_cast<unsigned char>(c));
    if (reference.empty()) {
      out += c;
    } else {
      out += reference;
    }
  }
  return out;
}

}  // namespace bbs
