#include "host/files/host_names.h"

#include "text/cp437.h"

namespace bbs {
namespace {

// One character of a host name, or one byte that is not part of valid UTF-8 (raw).
struct NameUnit {
  char32_t codePoint;
  bool raw;
};

// The unit at position i, moving i past it.
NameUnit NextUnit(std::string_view name, size_t& i) {
  const auto lead = static_cast<unsigned char>(name[i]);
  const Utf8Lead shape = Utf8LeadOf(lead);
  if (shape.length >= 2 && i + shape.length <= name.size()) {
    const auto second = static_cast<unsigned char>(name[i + 1]);
    bool valid = second >= shape.secondLow && second <= shape.secondHigh;
    char32_t cp = lead & (0x7F >> shape.length);
    for (int k = 1; k < shape.length; ++k) {
      const auto next = static_cast<unsigned char>(name[i + k]);
      valid = valid && (next & 0xC0) == 0x80;
      cp = (cp << 6) | (next & 0x3F);
    }
    if (valid) {
      i += shape.length;
      return {cp, false};
    }
  }
  ++i;
  return {lead, lead >= 0x80};
}

// The small form of a letter that has both cases in CP437.
char32_t FoldCase(char32_t cp) {
  if (cp >= 'A' && cp <= 'Z') return cp - 'A' + 'a';
  switch (cp) {
    case U'Ç':
    case U'É':
    case U'Ä':
    case U'Å':
    case U'Æ':
    case U'Ö':
    case U'Ü':
    case U'Ñ':
      return cp + 0x20;  // Latin-1 puts each small form 0x20 above its capital
    default:
      return cp;
  }
}

}  // namespace

std::string HostNameFromDos(std::string_view dos) {
  std::string host;
  host.reserve(dos.size());
  for (char ch : dos) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x80) {
      host.push_back(ch);
    } else {
      AppendUtf8(Cp437Glyph(byte), host);
    }
  }
  return host;
}

std::string DosNameFromHost(std::string_view host) {
  std::string dos;
  dos.reserve(host.size());
  for (size_t i = 0; i < host.size();) {
    const NameUnit unit = NextUnit(host, i);
    if (unit.raw) {
      dos.push_back('?');
      continue;
    }
    const auto byte = Cp437FromCodePoint(unit.codePoint);
    dos.push_back(byte ? static_cast<char>(*byte) : '?');
  }
  return dos;
}

bool HostNamesMatchIgnoringCase(std::string_view a, std::string_view b) {
  size_t i = 0;
  size_t j = 0;
  while (i < a.size() && j < b.size()) {
    const NameUnit x = NextUnit(a, i);
    const NameUnit y = NextUnit(b, j);
    if (x.raw != y.raw) return false;
    if (x.raw ? x.codePoint != y.codePoint : FoldCase(x.codePoint) != FoldCase(y.codePoint)) {
      return false;
    }
  }
  return i == a.size() && j == b.size();
}

}  // namespace bbs
