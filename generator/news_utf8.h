// UTF-8 news text turned into the CP437 text that the rest of the generator reads.
//
// A character that CP437 shows from byte 0x80 up becomes that byte; ASCII stays itself; the
// typographic quotes and dashes become their ASCII forms and the ellipsis "..."; every other
// character, one whose only CP437 place is a control byte (such as the smiling face) included,
// becomes "?". A byte that is not part of valid UTF-8 becomes "?" as well. No CP437 text is ever
// longer than the UTF-8 it comes from, so a block can be decoded where it lies.
#ifndef GENERATOR_NEWS_UTF8_H_
#define GENERATOR_NEWS_UTF8_H_

#include <cstddef>

namespace bbs {

// Utf8SequenceAt when the bytes begin a valid sequence that the end of the block cuts off.
constexpr int kUtf8CutOff = -1;

// The length (1 to 4) of the valid UTF-8 sequence that begins at p, 0 when the bytes there begin
// none (a stray continuation byte, an overlong form, a surrogate, a code point past U+10FFFF), or
// kUtf8CutOff. p is before end.
int Utf8SequenceAt(const unsigned char* p, const unsigned char* end);

// The CP437 text of one character, written to out (room for 3 bytes); returns its length.
size_t Cp437ForCharacter(char32_t code_point, char* out);

// Looks at a block of a text for being UTF-8. False when a byte is not part of valid UTF-8;
// otherwise sets *multibyte when a sequence of more than one byte was met, and *cut_off to the
// count of bytes at the end that begin a sequence the block cuts off (0 when none).
bool CheckUtf8(const char* text, size_t size, bool* multibyte, size_t* cut_off);

// Decodes size bytes at text into CP437 in place and returns the length of the CP437 text. The
// bytes of a sequence cut off at the end are left undecoded as the last *cut_off bytes of the
// block for the caller to put before the next one; when last, they become "?" like any
// byte outside valid UTF-8.
size_t DecodeUtf8InPlace(char* text, size_t size, bool last, size_t* cut_off);

}  // namespace bbs

#endif  // GENERATOR_NEWS_UTF8_H_
