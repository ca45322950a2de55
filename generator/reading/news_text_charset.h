// The character set of NEWS.TXT: CP437 as on a DOS board, or UTF-8 as an editor on Linux writes.
//
// A text is UTF-8 when it begins with a UTF-8 byte-order mark (which is dropped), or when all of
// it, past a 0x1A byte too, is valid UTF-8 holding at least one character of more than one byte,
// or when it is not valid UTF-8 as a whole but holds more valid multi-byte sequences than bytes
// outside valid UTF-8; a file that cannot be read twice, such as a pipe, is judged by its first
// 64 KiB. Anything else is CP437 and is read byte for byte. BRAVIK_CHARSET can force either
// choice. A UTF-8 text reaches the reader as CP437 (see news_utf8.h), so that every reading rule
// and every bulletin is the same for a text in either set; a byte in it outside valid UTF-8 is
// read as Windows-1252.
#ifndef GENERATOR_READING_NEWS_TEXT_CHARSET_H_
#define GENERATOR_READING_NEWS_TEXT_CHARSET_H_

#include <memory>
#include <string_view>

#include "generator/reading/news_warnings.h"
#include "host/files/file_system.h"

namespace bbs {

enum class NewsCharset { Auto, Cp437, Utf8 };

// The value of BRAVIK_CHARSET: "CP437" or "UTF-8" in any case force a set; anything else, and
// no value at all, means looking at the text.
NewsCharset NewsCharsetFrom(std::string_view setting);

// How much of a file that cannot be read twice decides its set.
constexpr size_t kCharsetSample = 64 * 1024;

// The text of file as CP437. Reads the first block of the file at once, and a file that can be
// read twice all through before it starts again (twice for a text that is not UTF-8 as a
// whole); a device error raises RunError. What a UTF-8 text cannot show as written is told to
// warnings, when given (decoding_warnings.h).
std::unique_ptr<InputFile> OpenNewsText(std::unique_ptr<InputFile> file, NewsCharset charset,
                                        NewsWarnings* warnings = nullptr);

}  // namespace bbs

#endif  // GENERATOR_READING_NEWS_TEXT_CHARSET_H_
