/*
 * Paints the generator's opening screen and writes progress and error texts into its status field.
 * DrawTitleScreen lays down the background once; ShowStatus and StopWithMessage then print at a
 * fixed place inside the sunken panel it drew, so it has to run before them. Nothing is kept here
 * between calls: position and colour live in the TextScreen, and each function sets the ones it
 * needs, except PrintCentered, which prints in the colour in force.
 */
#include "generator/run/title_screen.h"

#include <string>
#include <utility>

#include "common/centering.h"
#include "generator/layouts/layout_pieces.h"
#include "generator/run/title_logo.h"
#include "screen/palette.h"
#include "text/cp437.h"
#include "text/dos_text.h"

namespace bbs {
namespace {

constexpr int kStatusRow = 14;
constexpr int kStatusColumn = 15;
// Columns 15 to 63: the field ends on the last inside column of the sunken panel, so blanking it
// leaves the panel's right edge at column 64 standing.
constexpr int kStatusWidth = 49;

}  // namespace

void DrawPanel(TextScreen& screen, FrameRect frame, Color background, std::string_view style) {
  const auto [top, left, bottom, width] = frame;
  // A raised panel is lit from the top left; a sunken one is the same frame with light and
  // shadow swapped.
  const std::string upper_style = DosUpperCase(style);
  Color light, dark;
  if (upper_style == "UP") {
    light = Color::White;
    dark = Color::Black;
  } else if (upper_style == "DOWN") {
    light = Color::Black;
    dark = Color::White;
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

  // The frame's bottom is the last inside row, and the lower edge goes one row below it. With top
  // 4 and bottom 15 the inside is rows 5 to 15 and the edge row 16; width 56 from left 10 puts the
  // right side in column 67.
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
  screen.SetColor(Color::Blue, Color::LightGrey);
  screen.Locate(kStatusRow, kStatusColumn);
  screen.Print(text, true);
}

RunOutcome StopWithMessage(TextScreen& screen, std::string_view text) {
  screen.SetColor(Blinking(Color::Red), Color::LightGrey);
  screen.Locate(kStatusRow, kStatusColumn);
  // Blanking first keeps the tail of a longer progress text from showing behind the message.
  screen.Print(std::string(kStatusWidth, ' '), false);
  screen.Locate(kStatusRow, kStatusColumn);
  screen.Print(text, false);
  screen.SetColor(Color::LightGrey, Color::Black);
  screen.Locate(18, 1);
  // The program does not end here: the caller gets the outcome and has to act on it.
  return RunOutcome::EndProgram(1);
}

void DrawTitleScreen(TextScreen& screen, std::string_view version) {
  screen.SetColor(Color::Cyan, Color::Black);
  screen.ClearScreen();
  DrawPanel(screen, {.top = 4, .left = 10, .bottom = 15, .width = 56}, Color::LightGrey, "UP");
  // Drawn after the raised panel, whose blank inside would wipe it out. Its single inside row is
  // 14, the status row.
  DrawPanel(screen, {.top = 13, .left = 13, .bottom = 14, .width = 50}, Color::LightGrey, "DOWN");
  DrawTitleLogo(screen);

  screen.SetColor(Color::Blue, Color::LightGrey);
  screen.Locate(12, 29);
  screen.Print("Bulletin Board System", false);
  // The initials stand out in light cyan.
  screen.SetColor(Color::LightCyan, Color::LightGrey);
  // Columns 38 and 44 follow from the text at 29: "Bulletin " takes 9 columns and "Board " 6. They
  // must move along with it.
  for (auto [column, initial] : {std::pair{29, "B"}, std::pair{38, "B"}, std::pair{44, "S"}}) {
    screen.Locate(12, column);
    screen.Print(initial, false);
  }

  screen.SetColor(Color::LightBlue, Color::Black);
  PrintCentered(screen, 18, "Compiled in October, 11th of 1994 at 12:28pm");

  screen.SetColor(Color::LightRed, Color::Black);
  screen.Locate(3, 33);
  screen.Print(" BRAVIK " + std::string(version), true);
}

}  // namespace bbs
