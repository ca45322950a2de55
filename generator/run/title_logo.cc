#include "generator/run/title_logo.h"

#include <array>
#include <string>
#include <string_view>

#include "screen/palette.h"
#include "text/cp437.h"

namespace bbs {
namespace {

// One letter, five rows of equal width: "[" a left edge, "]" a right edge, "#" the row's glyph,
// " " the panel showing through.
struct Letter {
  std::array<std::string_view, kLogoRows> rows;
  int gapAfter;  // blank columns before the next letter
};

// The narrow top of the A and the narrow foot of the V leave room for the two to touch, so the
// six letters fit the 37 columns.
constexpr std::array<Letter, 6> kLetters = {{
    {{"[###] ", "[#][#]", "[####]", "[#][#]", "[####]"}, 1},  // B
    {{"[####]", "[#][#]", "[###] ", "[#][#]", "[#][#]"}, 1},  // R
    {{" [##] ", "[#][#]", "[####]", "[#][#]", "[#][#]"}, 0},  // A
    {{"[#][#]", "[#][#]", "[#][#]", " [##] ", " [##] "}, 1},  // V
    {{"[#]", "[#]", "[#]", "[#]", "[#]"}, 1},                 // I
    {{"[#][#]", "[###] ", "[##]  ", "[###] ", "[#][#]"}, 0},  // K
}};

// How one row of the logo is drawn: its glyph and the colours of glyph and edges. The edges
// stand on the panel's grey.
struct RowStyle {
  std::string_view glyph;  // UTF-8
  Color glyphFore, glyphBack;
  Color leftEdgeFore, rightEdgeFore;
};

constexpr Color kPanelGrey = Color::LightGrey;

constexpr std::array<RowStyle, kLogoRows> kRowStyles = {{
    // the tops of the letters
    {"▄", Color::LightCyan, Color::Cyan, Color::White, Color::DarkGrey},
    // stems and middle bars
    {"█", Color::LightCyan, Color::LightGrey, Color::White, Color::DarkGrey},
    {"█", Color::LightCyan, Color::LightGrey, Color::White, Color::DarkGrey},
    // the lower ends of the stems
    {"▀", Color::White, Color::Black, Color::LightBlue, Color::Blue},
    // feet and bottom bars
    {"▄", Color::LightBlue, Color::Blue, Color::LightCyan, Color::Cyan},
}};

// The logo as a picture, one text a row, in the notation of the letters.
std::array<std::string, kLogoRows> ComposePicture() {
  std::array<std::string, kLogoRows> picture;
  for (const Letter& letter : kLetters) {
    for (int row = 0; row < kLogoRows; ++row) {
      picture[row] += letter.rows[row];
      picture[row].append(static_cast<size_t>(letter.gapAfter), ' ');
    }
  }
  return picture;
}

const std::array<std::string, kLogoRows>& LogoPicture() {
  static const std::array<std::string, kLogoRows> picture = ComposePicture();
  return picture;
}

}  // namespace

void DrawTitleLogo(TextScreen& screen) {
  const std::string left_edge = Utf8ToCp437("▐");
  const std::string right_edge = Utf8ToCp437("▌");
  for (int row = 0; row < kLogoRows; ++row) {
    const RowStyle& style = kRowStyles[row];
    const std::string glyph = Utf8ToCp437(style.glyph);
    const std::string& line = LogoPicture()[row];
    for (size_t i = 0; i < line.size(); ++i) {
      switch (line[i]) {
        case '[':
          screen.SetColor(style.leftEdgeFore, kPanelGrey);
          break;
        case ']':
          screen.SetColor(style.rightEdgeFore, kPanelGrey);
          break;
        case '#':
          screen.SetColor(style.glyphFore, style.glyphBack);
          break;
        default:
          continue;  // the panel shows through
      }
      screen.Locate(kLogoTop + row, kLogoLeft + static_cast<int>(i));
      screen.Print(line[i] == '[' ? left_edge : line[i] == ']' ? right_edge : glyph, false);
    }
  }
}

}  // namespace bbs
