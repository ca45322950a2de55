/*
 * Turns code page 437 text into the bytes for standard output and writes them, keeping the first
 * failure for the caller to ask about later.
 */
#include "host/process/standard_output.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdint>
#include <cstring>

#include "host/fd_write.h"
#include "text/cp437.h"

namespace bbs {

std::string OutputBytes(std::string_view cp437, bool utf8) {
  std::string out;
  out.reserve(cp437.size() + (utf8 ? cp437.size() / 4 : 0));
  for (char c : cp437) {
    const auto byte = static_cast<uint8_t>(c);
    if (byte < 0x80) {
      out.push_back(c);
    } else if (utf8) {
      AppendUtf8(Cp437Glyph(byte), out);
    } else {
      out.push_back('?');
    }
  }
  return out;
}

void StandardOutput::Write(std::string_view cp437) {
  // After a failure later text is dropped, so the first errno is not overwritten.
  if (error_ != 0) return;
  error_ = WriteAllToFd(fd_, OutputBytes(cp437, utf8_));
}

bool StandardOutput::LocaleIsUtf8() {
  locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
  if (locale == static_cast<locale_t>(0)) return false;
  const char* codeset = nl_langinfo_l(CODESET, locale);
  // Compared before freelocale, since the codeset string may belong to the locale.
  const bool utf8 = codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
  freelocale(locale);
  return utf8;
}

}  // namespace bbs
