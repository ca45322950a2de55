/*
 * Prints the command syntax, a line for each option and a reminder about the brackets, then leaves
 * by throwing ProgramEnd with 0, so ShowHelpScreen never returns to its caller. Coloured text goes
 * through PrintPieces, which sets the colour anew for each piece.
 */
#include "generator/help_screen.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string_view>

#include "text/error_codes.h"

namespace bbs {
namespace {

constexpr int kCyan = 3;
constexpr int kLightBlue = 9;
constexpr int kLightCyan = 11;
constexpr int kLightRed = 12;
constexpr int kWhite = 15;

struct Piece {
  int fore;
  std::string_view text;
};

// Pieces printed one after another on black; the screen's own wrapping places them.
void PrintPieces(TextScreen& screen, std::initializer_list<Piece> pieces, bool end_line) {
  for (const Piece& piece : pieces) {
    screen.SetColor(piece.fore, 0);
    screen.Print(piece.text, false);
  }
  // The line end is printed by itself, after the last piece, so the pieces before it share a row.
  if (end_line) screen.Print("", true);
}

struct OptionLine {
  std::string_view option;
  std::string_view explanation;
};

// Each option is padded to eight characters, so the explanations line up from column 9.
constexpr std::array<OptionLine, 6> kOptionLines = {{
    {"   /P   ", "Allow simultaneous printer output."},
    {"   /1   ", "Continuous form screen style. Like printer paper."},
    {"   /2   ", "Standart form screen."},
    {"   /3   ", "Full screen style. One news per page."},
    {"   /4   ", "Windowed mode!"},
    {"   /5   ", "Shadowed screen output! "},
}};

}  // namespace

void ShowHelpScreen(TextScreen& screen) {
  screen.SetColor(std::nullopt, 0);
  screen.ClearScreen();
  // Row 3 takes the syntax, row 4 stays blank, rows 5 to 10 take the six options and row 11 stays
  // blank, which puts the reminder on row 12; a seventh option would move it to 13.
  screen.Locate(3, 1);

  PrintPieces(screen,
              {{kWhite, "Syntax: "},
               {kLightRed, "BRAVIK "},
               {kLightBlue, "["},
               {kLightCyan, "/P"},
               {kLightBlue, "] <"},
               {kLightCyan, "/1"},
               {kLightBlue, "|"},
               {kLightCyan, "/2"},
               {kLightBlue, "|"},
               {kLightCyan, "/3"},
               {kLightBlue, "|"},
               {kLightCyan, "/4"},
               {kLightBlue, "|"},
               {kLightCyan, "/5"},
               {kLightBlue, ">"}},
              true);
  screen.Print("", true);

  for (const OptionLine& line : kOptionLines) {
    PrintPieces(screen, {{kCyan, line.option}, {kLightCyan, line.explanation}}, true);
  }
  screen.Print("", true);

  // The first sentence fills row 12 to column 79; the second, too long for the one column left,
  // moves whole to the next row, where its leading blanks indent it.
  PrintPieces(screen,
              {{kLightRed, "REMEMBER: "},
               {kWhite, "Parameters inside "},
               {kLightBlue, "<>"},
               {kWhite, ", are necessary, and you should pick up ONLY one."},
               {kWhite, "          Parameter inside "},
               {kLightBlue, "[]"},
               {kWhite, ", is optional."}},
              true);
  screen.Print("", true);

  // The reminder's last piece leaves white set, so 7 on black replaces it before the throw.
  screen.SetColor(7, 0);
  screen.Print("", true);
  throw ProgramEnd{0};
}

}  // namespace bbs
