/*
 * Draws a fixed page of command-line help and ends the program with exit status 0. The page is
 * built from lists of coloured text pieces, printed in order from row 3 on, with only line ends
 * and wrapping to place them. The row of each part therefore follows from the lines before it, and
 * a line added or removed moves what stands below.
 */
#include "generator/run/help_screen.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "screen/palette.h"

namespace bbs {
namespace {

struct Piece {
  Color fore;
  std::string_view text;
};

// Pieces printed one after another on black; the screen's own wrapping places them.
void PrintPieces(TextScreen& screen, std::initializer_list<Piece> pieces, bool end_line) {
  // No piece ends the line, so the next one goes on at the column where this one stopped.
  for (const Piece& piece : pieces) {
    screen.SetColor(piece.fore, Color::Black);
    screen.Print(piece.text, false);
  }
  if (end_line) screen.Print("", true);
}

struct OptionLine {
  std::string_view option;
  std::string_view explanation;
};

// Each option text is 8 characters wide, so the explanations line up from column 9. The array size
// must follow the rows: set too large, the spare entries print as blank lines.
constexpr std::array<OptionLine, 6> kOptionLines = {{
    {"   /P   ", "Allow simultaneous printer output."},
    {"   /1   ", "Continuous form screen style. Like printer paper."},
    {"   /2   ", "Standart form screen."},
    {"   /3   ", "Full screen style. One news per page."},
    {"   /4   ", "Windowed mode!"},
    {"   /5   ", "Shadowed screen output! "},
}};

}  // namespace

RunOutcome ShowHelpScreen(TextScreen& screen) {
  screen.SetColor(std::nullopt, Color::Black);
  screen.ClearScreen();
  // Syntax on row 3, a blank row 4, the options on rows 5 to 10 and a blank row 11 put the
  // reminder on row 12.
  screen.Locate(3, 1);

  PrintPieces(screen,
              {{Color::White, "Syntax: "},
               {Color::LightRed, "BRAVIK "},
               {Color::LightBlue, "["},
               {Color::LightCyan, "/P"},
               {Color::LightBlue, "] <"},
               {Color::LightCyan, "/1"},
               {Color::LightBlue, "|"},
               {Color::LightCyan, "/2"},
               {Color::LightBlue, "|"},
               {Color::LightCyan, "/3"},
               {Color::LightBlue, "|"},
               {Color::LightCyan, "/4"},
               {Color::LightBlue, "|"},
               {Color::LightCyan, "/5"},
               {Color::LightBlue, ">"}},
              true);
  screen.Print("", true);

  for (const OptionLine& line : kOptionLines) {
    PrintPieces(screen, {{Color::Cyan, line.option}, {Color::LightCyan, line.explanation}}, true);
  }
  screen.Print("", true);

  // The first sentence fills row 12 to column 79; the second, too long for the one column left,
  // moves whole to the next row, where its leading blanks indent it.
  PrintPieces(screen,
              {{Color::LightRed, "REMEMBER: "},
               {Color::White, "Parameters inside "},
               {Color::LightBlue, "<>"},
               {Color::White, ", are necessary, and you should pick up ONLY one."},
               {Color::White, "          Parameter inside "},
               {Color::LightBlue, "[]"},
               {Color::White, ", is optional."}},
              true);
  screen.Print("", true);

  screen.SetColor(Color::LightGrey, Color::Black);
  screen.Print("", true);
  return RunOutcome::EndProgram(0);
}

}  // namespace bbs
