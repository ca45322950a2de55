/*
 * Paints the title screen and the status field in it through a TextScreen. DrawTitleScreen clears
 * the screen and sets a sunken panel inside a raised one. ShowStatus and StopWithMessage write
 * into that sunken panel at fixed positions, so its place and the status constants must change
 * together.
 */
#include "generator/title_screen.h"

#include <string>
#include <utility>

#include "common/centering.h"
#include "generator/layout_pieces.h"
#include "generator/title_logo.h"
#include "text/cp437.h"
#include "text/dos_text.h"
#include "text/error_codes.h"

namespace bbs {
namespace {

constexpr int kStatusRow = 14;
constexpr int kStatusColumn = 15;
// The sunken panel starts at column 13 with width 50, so its inside is columns 14 to 63; 49
// columns from 15 end exactly at 63.
constexpr int kStatusWidth = 49;

}  // namespace

// width counts the inside columns only and bottom is the last inside row: top 4, left 10, bottom
// 15, width 56 covers columns 10 to 67 and rows 4 to 16. A style other than UP or DOWN, in
// whatever case, draws nothing.
void DrawPanel(TextScreen& screen, int top, int left, int bottom, int width, int background,
               std::string_view style) {
  // A raised panel is lit from the top left; a sunken one is the same frame with light and
  // shadow swapped.
  const std::string upper_style = DosUpperCase(style);
  int light, dark;
  if (upper_style == "UP") {
    light = 15;
    dark = 0;
  } else if (upper_style == "DOWN") {
    light = 0;
    dark = 15;
  } else {
    return;
  }
  const std::string line = GlyphRun("─", width);
  const std::string side = Utf8ToCp437("│");

  screen.Locate(top, left);
  screen.SetColor(light, background);
  screen.Print(Utf8ToCp437("┌") + line, false);
  screen.SetColor(dark, background);
  screen.Print(Utf8ToCp437("┐"), false);

  for (int row = top + 1; row <= bottom; ++row) {
    screen.Locate(row, left);
    screen.SetColor(light, background);
    screen.Print(side, false);
    screen.PrintSpaces(width);
    screen.SetColor(dark, background);
    screen.Print(side, false);
  }

  screen.Locate(bottom + 1, left);
  screen.SetColor(light, background);
  screen.Print(Utf8ToCp437("└"), false);
  screen.SetColor(dark, background);
  screen.Print(line + Utf8ToCp437("┘"), false);
}

void PrintCentered(TextScreen& screen, int row, std::string_view text) {
  const long length = static_cast<long>(text.size());
  screen.Locate(row, static_cast<int>(CenterOffset(length, kScreenColumns)));
  screen.Print(text, true);
}

void ShowStatus(TextScreen& screen, std::string_view text) {
  screen.SetColor(1, 7);
  screen.Locate(kStatusRow, kStatusColumn);
  screen.Print(text, true);
}

void StopWithMessage(TextScreen& screen, std::string_view text) {
  screen.SetColor(20, 7);
  screen.Locate(kStatusRow, kStatusColumn);
  // Blanks the whole field first, or the tail of a longer status would stay behind a shorter
  // message.
  screen.Print(std::string(kStatusWidth, ' '), false);
  screen.Locate(kStatusRow, kStatusColumn);
  screen.Print(text, false);
  // Colour and cursor are set before the throw, since nothing after it runs.
  screen.SetColor(7, 0);
  screen.Locate(18, 1);
  throw ProgramEnd{1};
}

void DrawTitleScreen(TextScreen& screen, std::string_view version) {
  screen.SetColor(3, 0);
  screen.ClearScreen();
  DrawPanel(screen, 4, 10, 15, 56, 7, "UP");
  // Has to follow the outer panel, which fills its rows with spaces and would wipe this one out.
  DrawPanel(screen, 13, 13, 14, 50, 7, "DOWN");
  DrawTitleLogo(screen);

  screen.SetColor(1, 7);
  screen.Locate(12, 29);
  screen.Print("Bulletin Board System", false);
  // The initials stand out in light cyan.
  screen.SetColor(11, 7);
  for (auto [column, initial] : {std::pair{29, "B"}, std::pair{38, "B"}, std::pair{44, "S"}}) {
    screen.Locate(12, column);
    screen.Print(initial, false);
  }

  screen.SetColor(9, 0);
  PrintCentered(screen, 18, "Compiled in October, 11th of 1994 at 12:28pm");

  screen.SetColor(12, 0);
  screen.Locate(3, 33);
  screen.Print(" BRAVIK " + std::string(version), true);
}

}  // namespace bbs
