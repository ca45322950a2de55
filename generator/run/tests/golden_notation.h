// The notation of the golden bulletin fixtures, both ways.
//
// A fixture is UTF-8 text, one line a line: each line becomes its CP437 bytes and CR LF, with
// "{ESC}" for 0x1B, "{xHH}" for any byte and "{NOEOL}" at the end of a line for no CR LF. The
// other way, bytes are shown in the same notation so that a mismatch reads like the fixture.
#ifndef GENERATOR_RUN_TESTS_GOLDEN_NOTATION_H_
#define GENERATOR_RUN_TESTS_GOLDEN_NOTATION_H_

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "text/cp437.h"

namespace bbs {

// The CP437 bytes of one fixture line's characters (no notation in them).
inline std::string FixtureCharsToCp437(std::string_view utf8) {
  std::string out;
  size_t i = 0;
  while (i < utf8.size()) {
    auto lead = static_cast<unsigned char>(utf8[i]);
    int extra = lead < 0x80 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= utf8.size()) {
      throw std::runtime_error("fixture is not UTF-8 near: " + std::string(utf8.substr(i, 8)));
    }
    char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]) & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    auto byte = Cp437FromCodePoint(cp);
    if (!byte) throw std::runtime_error("fixture character without a CP437 glyph");
    out.push_back(static_cast<char>(*byte));
  }
  return out;
}

inline int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// A whole fixture file to the bytes it stands for.
inline std::string DecodeFixture(std::string_view fixture) {
  static constexpr std::string_view kNoEol = "{NOEOL}";
  std::string bytes;
  size_t start = 0;
  while (start < fixture.size()) {
    size_t end = fixture.find('\n', start);
    if (end == std::string_view::npos) end = fixture.size();
    std::string_view line = fixture.substr(start, end - start);
    start = end + 1;

    bool line_end = true;
    if (line.size() >= kNoEol.size() && line.substr(line.size() - kNoEol.size()) == kNoEol) {
      line.remove_suffix(kNoEol.size());
      line_end = false;
    }
    size_t literal = 0;
    for (size_t i = 0; i < line.size();) {
      std::string_view rest = line.substr(i);
      int code = -1;
      size_t taken = 0;
      if (rest.starts_with("{ESC}")) {
        code = 0x1B;
        taken = 5;
      } else if (rest.size() >= 5 && rest[0] == '{' && rest[1] == 'x' && rest[4] == '}' &&
                 HexDigit(rest[2]) >= 0 && HexDigit(rest[3]) >= 0) {
        code = HexDigit(rest[2]) * 16 + HexDigit(rest[3]);
        taken = 5;
      }
      if (code < 0) {
        ++i;
        continue;
      }
      bytes += FixtureCharsToCp437(line.substr(literal, i - literal));
      bytes.push_back(static_cast<char>(code));
      i += taken;
      literal = i;
    }
    bytes += FixtureCharsToCp437(line.substr(literal));
    if (line_end) bytes += "\r\n";
  }
  return bytes;
}

// CP437 bytes in the fixture notation, line ends shown as well.
inline std::string ShowInNotation(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string shown;
  for (char c : bytes) {
    auto byte = static_cast<uint8_t>(c);
    if (byte == 0x1B) {
      shown += "{ESC}";
    } else if (byte < 0x20 || byte == 0x7F) {
      shown += "{x";
      shown += kHex[byte >> 4];
      shown += kHex[byte & 15];
      shown += '}';
    } else {
      AppendUtf8(Cp437Glyph(byte), shown);
    }
  }
  return shown;
}

// The lines of a text, each with its CR LF if it has one.
inline std::vector<std::string_view> SplitKeepingLineEnds(std::string_view bytes) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < bytes.size()) {
    size_t end = bytes.find("\r\n", start);
    end = end == std::string_view::npos ? bytes.size() : end + 2;
    lines.push_back(bytes.substr(start, end - start));
    start = end;
  }
  return lines;
}

// Empty when equal; otherwise the first differing line of both, in the notation.
inline std::string FirstDifference(std::string_view expected, std::string_view actual) {
  if (expected == actual) return "";
  auto want = SplitKeepingLineEnds(expected);
  auto got = SplitKeepingLineEnds(actual);
  size_t n = 0;
  while (n < want.size() && n < got.size() && want[n] == got[n]) ++n;
  auto line = [](const std::vector<std::string_view>& lines, size_t i) {
    return i < lines.size() ? "\"" + ShowInNotation(lines[i]) + "\"" : std::string("(no line)");
  };
  return "first difference in line " + std::to_string(n + 1) + " of " +
         std::to_string(want.size()) + " expected, " + std::to_string(got.size()) +
         " written\n  expected: " + line(want, n) + "\n  actual:   " + line(got, n);
}

}  // namespace bbs

#endif  // GENERATOR_RUN_TESTS_GOLDEN_NOTATION_H_
