// Code page 437, the character set of every screen, file and printer of the system.
//
// The programs work on CP437 bytes throughout. Source code writes box-drawing texts in UTF-8 for
// readability and turns them into CP437 once; the terminal shows CP437 bytes as their standard
// Unicode glyphs, the control range 0x01-0x1F and 0x7F included.
#ifndef TEXT_CP437_H_
#define TEXT_CP437_H_

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bbs {

// The Unicode code point of the glyph shown for a CP437 byte (0x00 shows as a blank).
char32_t Cp437Glyph(uint8_t byte);

// The CP437 byte whose glyph is the code point, if there is one (U+0000 is byte 0).
std::optional<uint8_t> Cp437FromCodePoint(char32_t code_point);

// UTF-8 text to CP437 bytes, for the programs' own texts (the box drawing the source writes in
// UTF-8), not for what a user gives: news texts go through the generator's strict decoder. Every
// character becomes one byte: the byte whose glyph it is (the glyphs of the control range
// included: U+263A is 0x01), ASCII itself, and "?" for a character CP437 has no glyph for. It is
// not a validator: a byte that leads no sequence (0x80 to 0xBF) becomes "?", and so does each
// byte of a sequence the end of the text cuts off; the bytes after a lead are taken as its own
// unchecked, so a malformed sequence is read as one character ("?" or, for an overlong form,
// the character it spells). The result is never longer than the text, of any length.
std::string Utf8ToCp437(std::string_view utf8);

// CP437 bytes to UTF-8 glyphs, one glyph for every byte.
std::string Cp437ToUtf8(std::string_view cp437);

// The shape of a UTF-8 sequence by its lead byte, as RFC 3629 has it: its length, and the range
// its second byte must fall in, narrowed after E0 and F0 (overlong forms), ED (surrogates) and F4
// (code points past U+10FFFF). Length 1 for ASCII; 0 for a byte that leads no sequence (a
// continuation byte, C0, C1, F5 to FF).
struct Utf8Lead {
  int length;
  unsigned char secondLow;
  unsigned char secondHigh;
};
constexpr Utf8Lead Utf8LeadOf(unsigned char lead) {
  if (lead < 0x80) return {1, 0, 0};
  if (lead >= 0xC2 && lead <= 0xDF) return {2, 0x80, 0xBF};
  if (lead >= 0xE0 && lead <= 0xEF) {
    return {3, static_cast<unsigned char>(lead == 0xE0 ? 0xA0 : 0x80),
            static_cast<unsigned char>(lead == 0xED ? 0x9F : 0xBF)};
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    return {4, static_cast<unsigned char>(lead == 0xF0 ? 0x90 : 0x80),
            static_cast<unsigned char>(lead == 0xF4 ? 0x8F : 0xBF)};
  }
  return {0, 0, 0};
}

// Appends the UTF-8 form of a code point.
void AppendUtf8(char32_t code_point, std::string& out);

}  // namespace bbs

#endif  // TEXT_CP437_H_
