// Text set into HTML and XML: the five characters that markup reads escaped, so that nothing the
// news text holds can open a tag, an entity or an attribute.
#ifndef GENERATOR_SURFACES_MARKUP_TEXT_H_
#define GENERATOR_SURFACES_MARKUP_TEXT_H_

#include <string>
#include <string_view>

namespace bbs {

// Appends the character in UTF-8, "<", ">", "&", '"' and "'" as their references.
void AppendEscapedGlyph(char32_t glyph, std::string& out);

// UTF-8 text with the same five escaped.
std::string EscapedMarkup(std::string_view utf8);

}  // namespace bbs

#endif  // GENERATOR_SURFACES_MARKUP_TEXT_H_
