#include "config_editor/editor_screen.h"

#include <optional>
#include <string>

#include "common/centering.h"
#include "screen/palette.h"
#include "text/cp437.h"

namespace bbs {
namespace {

// The width the editor centres on: five columns more than the screen's.
constexpr int kEditorCenterWidth = 85;

}  // namespace

std::string Shade(int count) { return std::string(count, static_cast<char>(176)); }

std::string DoubleRule(int count) {
  static const char kRule = Utf8ToCp437("═")[0];
  return std::string(count > 0 ? static_cast<size_t>(count) : 0, kRule);
}

int EditorCenterColumn(int length) {
  return static_cast<int>(CenterOffset(length, kEditorCenterWidth));
}

std::string EditorTitle(const EditorState& state) { return " BRAVSET; " + state.version + " "; }

void PrintAt(TextScreen& screen, int row, int column, std::string_view cp437, bool end_line) {
  screen.Locate(row, column);
  screen.Print(cp437, end_line);
}

void DrawShadowWindow(TextScreen& screen, FrameRect frame, Color fore, Color back) {
  const auto [top, left, bottom, width] = frame;
  static const std::string kVertical = Utf8ToCp437("║");
  const int shadow_column = left + width + 2;

  screen.SetColor(fore, back);
  PrintAt(screen, top, left, Utf8ToCp437("╔") + DoubleRule(width) + Utf8ToCp437("╗"), false);

  // Beside each row the two cells already on the screen are written again in grey on black:
  // the shadow darkens what lies beneath instead of hiding it.
  auto beneath = [&](int row) {
    std::string cells;
    cells += static_cast<char>(screen.ReadCell(row, shadow_column));
    cells += static_cast<char>(screen.ReadCell(row, shadow_column + 1));
    return cells;
  };
  for (int row = top + 1; row <= bottom; ++row) {
    PrintAt(screen, row, left, kVertical + std::string(width, ' ') + kVertical, false);
    std::string cells = beneath(row);
    screen.SetColor(Color::LightGrey, Color::Black);
    PrintAt(screen, row, shadow_column, cells, true);
    screen.SetColor(fore, back);
  }

  PrintAt(screen, bottom + 1, left, Utf8ToCp437("╚") + DoubleRule(width) + Utf8ToCp437("╝"), false);
  std::string corner_cells = beneath(bottom + 1);
  screen.SetColor(Color::LightGrey, Color::Black);
  screen.Print(corner_cells, true);

  // The row below, from two columns right of the window's left edge to the shadow's edge.
  std::string below;
  for (int column = left + 2; column <= shadow_column + 1; ++column)
    below += static_cast<char>(screen.ReadCell(bottom + 2, column));
  PrintAt(screen, bottom + 2, left + 2, below, false);
}

void PrintEditorCentered(TextScreen& screen, int row, std::string_view cp437) {
  PrintAt(screen, row, EditorCenterColumn(static_cast<int>(cp437.size())), cp437, true);
}

void ShowMessageBox(TextScreen& screen, int row, std::string_view cp437, bool fatal) {
  screen.Beep();
  if (fatal) screen.Beep();
  const int length = static_cast<int>(cp437.size());
  // The frame, a blank and an edge wider than the text on each side, is centred on its own: it
  // starts two columns left of the text, keeping one blank inside the frame on either side.
  const int left = EditorCenterColumn(length + 4);
  DrawShadowWindow(screen, {.top = row - 1, .left = left, .bottom = row, .width = length + 2},
                   Color::LightRed, Color::Red);
  screen.SetColor(fatal ? Blinking(Color::White) : Color::White, Color::Red);
  PrintAt(screen, row, EditorCenterColumn(length), cp437, true);
  screen.SetColor(Color::LightGrey, Color::Red);
  if (fatal) PrintAt(screen, row + 1, 36, " Press Enter ", true);
}

void RestoreWorkArea(EditorState& state) {
  TextScreen& screen = state.screen;
  screen.SetColor(Color::White, Color::Black);
  for (int row = 4; row <= 18; ++row) PrintAt(screen, row, 39, Shade(41), true);
  for (int row = 18; row <= 21; ++row) PrintAt(screen, row, 1, Shade(80), false);
  screen.SetColor(Color::Black, Color::LightGrey);
  PrintEditorCentered(screen, 21, EditorTitle(state));
}

void ErrorTone(TextScreen& screen) {
  // A sixtieth of a whole note at 120 quarter notes a minute.
  screen.Tone(1760, 33);
}

std::string WaitKey(TextScreen& screen) {
  std::optional<std::string> key = screen.WaitKey();
  if (!key) throw KeyboardEnded{};
  return *key;
}

}  // namespace bbs
