#include "generator/surfaces/utf8_twin.h"

#include <array>

#include "generator/output/sauce_record.h"
#include "text/cp437.h"

namespace bbs {
namespace {

// The UTF-8 form of each glyph of 0x80 to 0xFF: two or three bytes.
struct HighGlyph {
  char bytes[3];
  uint8_t size;
};

const std::array<HighGlyph, 128>& HighGlyphs() {
  static const std::array<HighGlyph, 128> table = [] {
    std::array<HighGlyph, 128> glyphs{};
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
      std::string utf8;
      AppendUtf8(Cp437Glyph(static_cast<uint8_t>(byte)), utf8);
      HighGlyph& glyph = glyphs[byte - 0x80];
      glyph.size = static_cast<uint8_t>(utf8.size());
      for (size_t i = 0; i < utf8.size(); ++i) glyph.bytes[i] = utf8[i];
    }
    return glyphs;
  }();
  return table;
}

}  // namespace

void AppendHighBytesAsUtf8(std::string_view cp437, std::string& out) {
  const auto& glyphs = HighGlyphs();
  for (const char c : cp437) {
    const auto byte = static_cast<uint8_t>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      const HighGlyph& glyph = glyphs[byte - 0x80];
      out.append(glyph.bytes, glyph.size);
    }
  }
}

void Utf8Twin::Row(AnsiRowKind, std::string_view row) {
  row_.clear();
  AppendHighBytesAsUtf8(row, row_);
  row_ += "\r\n";
  file_.Append(row_);
  ++lines_;
}

void Utf8Twin::Close() {
  if (sauceDate_) {
    const std::string record = SauceRecord(SauceFileType::Ansi, file_.size(), lines_, *sauceDate_);
    // Its date is the day the twin last changed, as that of NEWS.ANS.
    file_.MarkStamp(file_.size() + 1 + kSauceDateOffset, kSauceDateSize);
    file_.Append('\x1A');
    file_.Append(record);
  }
  file_.Close();
}

}  // namespace bbs
