#include "color_table/color_table_screen.h"

#include <string>
#include <string_view>

#include "color_table/color_names.h"
#include "common/color_code_table.h"
#include "screen/palette.h"

namespace bbs {
namespace {

constexpr std::string_view kTitle =
    "                 Color table for Bravik Hub 4.02 or higher                   ";
constexpr int kFirstRow = 4;  // the codes fill rows 4 to 18 of each column
constexpr int kCodesPerColumn = 15;
constexpr int kLeftColumn = 22;
constexpr int kRightColumn = 43;

}  // namespace

int RunColorTable(TextScreen& screen, FileSystem&, Printer&, const ProgramContext&) {
  screen.ClearScreen();
  screen.Print("", true);
  screen.SetColor(Color::Yellow, Color::Blue);
  screen.Print(kTitle, true);
  screen.SetColor(Color::LightGrey, Color::Black);
  screen.Print("", true);

  const auto& table = ColorCodeTable();
  for (int k = 0; k < kColorCodeCount; ++k) {
    const ColorCode& code = table[k];
    bool left = k < kCodesPerColumn;
    screen.SetColor(Color::LightGrey, Color::Black);
    screen.Locate(kFirstRow + k % kCodesPerColumn, left ? kLeftColumn : kRightColumn);
    screen.Print(std::string{'^', code.code}, false);
    screen.SetColor(code.color, std::nullopt);
    if (screen.showsColors()) {
      // A number is printed with a blank before and after it.
      screen.Print(" Color " + std::to_string(code.color) + " ", true);
    } else {
      // Saved as text, the table says in words what its colours would show.
      screen.Print("  " + ColorName(code.color), true);
    }
  }

  screen.SetColor(Color::LightCyan, Color::Black);
  screen.Locate(20, 1);
  screen.Print("                  The background color won't be changed!", true);
  screen.Print("", true);
  screen.SetColor(Color::LightGrey, Color::Black);
  return 0;
}

}  // namespace bbs
