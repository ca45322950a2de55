/*
 * Draws panels, centred lines, the title screen and status messages on a text screen over a
 * scripted console, then checks the resulting cells. Where a whole screen is compared, an
 * ExpectedScreen collects the wanted glyphs and colours and ScreenMatches judges the grid; the
 * other tests read single rows, cells and the cursor. The status tests draw the title screen
 * first, since the field they write into lies in its inner panel. The logo is left out of the
 * whole-screen comparison and checked cell by cell in a test of its own.
 */
#include "generator/run/title_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "generator/run/tests/screen_expectation.h"
#include "generator/run/title_logo.h"
#include "host/run_error.h"
#include "testing/fixed_texts.h"
#include "testing/scripted_console.h"
#include "text/cp437.h"

namespace bbs {
namespace {

// A box-drawing glyph takes several bytes in UTF-8, so the fill constructor of std::string, which
// repeats a single char, cannot build these edges.
std::string Times(std::string_view utf8, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += utf8;
  return out;
}

class TitleScreenTest : public ::testing::Test {
 protected:
  TitleScreenTest() : screen_(console_) { screen_.SetTextMode(); }

  // The status field, row 14 columns 15 to 63, as text.
  std::string StatusField() const { return screen_.grid().RowText(14).substr(14, 49); }

  // Declared ahead of screen_, which is constructed from it: members are built in this order and
  // destroyed in reverse.
  ScriptedConsole console_;
  TextScreen screen_;
};

// The width counts the columns between the edges, and bottom is the last row of the body: left 3
// and width 4 put the right edge in column 8, bottom 3 puts the lower edge in row 4. The top right
// corner takes the colour of the right side, the bottom left corner that of the left side.
TEST_F(TitleScreenTest, RaisedPanelIsLitTopLeftAndSunkenPanelBottomRight) {
  DrawPanel(screen_, {.top = 2, .left = 3, .bottom = 3, .width = 4}, Color::Blue, "up");
  DrawPanel(screen_, {.top = 10, .left = 20, .bottom = 11, .width = 2}, Color::Brown, "DOWN");
  ExpectedScreen expected;
  expected.Put(2, 3, "┌────", 15, 1).Put(2, 8, "┐", 0, 1);
  expected.Put(3, 3, "│", 15, 1).Blanks(3, 4, 4, 1).Put(3, 8, "│", 0, 1);
  expected.Put(4, 3, "└", 15, 1).Put(4, 4, "────┘", 0, 1);
  expected.Put(10, 20, "┌──", 0, 6).Put(10, 23, "┐", 15, 6);
  expected.Put(11, 20, "│", 0, 6).Blanks(11, 21, 2, 6).Put(11, 23, "│", 15, 6);
  expected.Put(12, 20, "└", 0, 6).Put(12, 21, "──┘", 15, 6);
  EXPECT_TRUE(ScreenMatches(screen_.grid(), expected));
}

// The lower edge still goes to bottom + 1, here row 6, and no body row lies between. The style
// "Up" also shows that mixed case is accepted.
TEST_F(TitleScreenTest, PanelWithBottomAtTopHasOnlyItsTwoEdgeRows) {
  DrawPanel(screen_, {.top = 5, .left = 5, .bottom = 5, .width = 3}, Color::Green, "Up");
  ExpectedScreen expected;
  expected.Put(5, 5, "┌───", 15, 2).Put(5, 9, "┐", 0, 2);
  expected.Put(6, 5, "└", 15, 2).Put(6, 6, "───┘", 0, 2);
  EXPECT_TRUE(ScreenMatches(screen_.grid(), expected));
}

// The style must match as a whole: a longer word or a trailing blank is not taken for "up" or
// "down".
TEST_F(TitleScreenTest, PanelOfAnyOtherStyleDrawsNothing) {
  for (const char* style : {"", "UPPER", "sunken", "DOWN "}) {
    DrawPanel(screen_, {.top = 2, .left = 2, .bottom = 5, .width = 10}, Color::LightGrey, style);
  }
  EXPECT_TRUE(ScreenMatches(screen_.grid(), ExpectedScreen()));
}

// The start column is 40 - length / 2, a half going to the even neighbour: 43 gives 18.5 and so
// 18, 45 gives 17.5 and also 18, 41 gives 19.5 and so 20.
TEST_F(TitleScreenTest, CentringRoundsAHalfToTheEvenColumn) {
  const struct {
    int length;
    int column;
  } cases[] = {{44, 18}, {43, 18}, {45, 18}, {42, 19}, {41, 20}, {47, 16}, {2, 39}};
  for (const auto& c : cases) {
    SCOPED_TRACE("length " + std::to_string(c.length));
    // Starts each case on a blank screen; otherwise the ends of a longer line would stay visible
    // around a shorter one, as with 42 after 45.
    screen_.SetTextMode();
    PrintCentered(screen_, 7, std::string(static_cast<size_t>(c.length), 'x'));
    const std::string row = screen_.grid().RowText(7);
    EXPECT_EQ(row.find('x'), static_cast<size_t>(c.column - 1));
    // Columns count from 1 and string positions from 0: 44 characters from column 18 end in column
    // 61, position 60.
    EXPECT_EQ(row.find_last_of('x'), static_cast<size_t>(c.column + c.length - 2));
    EXPECT_EQ(screen_.cursorRow(), 8);
    EXPECT_EQ(screen_.cursorColumn(), 1);
  }
}

TEST_F(TitleScreenTest, TitleScreenOutsideTheLogo) {
  FixedTextSection texts("bravik.title");
  DrawTitleScreen(screen_, "4.07");
  ExpectedScreen expected;
  expected.Put(3, 33, texts["name"] + "4.07", 12, 0);
  expected.Put(4, 10, "┌" + Times("─", 56), 15, 7).Put(4, 67, "┐", 0, 7);
  for (int row = 5; row <= 15; ++row) {
    expected.Put(row, 10, "│", 15, 7).Blanks(row, 11, 56, 7).Put(row, 67, "│", 0, 7);
  }
  expected.Put(16, 10, "└", 15, 7).Put(16, 11, Times("─", 56) + "┘", 0, 7);
  expected.Put(12, 29, texts["board"], 1, 7);
  // Later Puts replace earlier ones, so the three initials must follow the full text, just as the
  // inner panel follows the blanks of the outer one.
  expected.Put(12, 29, "B", 11, 7).Put(12, 38, "B", 11, 7).Put(12, 44, "S", 11, 7);
  expected.Put(13, 13, "┌" + Times("─", 50), 0, 7).Put(13, 64, "┐", 15, 7);
  expected.Put(14, 13, "│", 0, 7).Blanks(14, 14, 50, 7).Put(14, 64, "│", 15, 7);
  expected.Put(15, 13, "└", 0, 7).Put(15, 14, Times("─", 50) + "┘", 15, 7);
  expected.Put(18, 18, texts["compiled"], 9, 0);
  const auto in_logo = [](int row, int column) {
    return row >= kLogoTop && row < kLogoTop + kLogoRows && column >= kLogoLeft &&
           column < kLogoLeft + kLogoWidth;
  };
  EXPECT_TRUE(ScreenMatches(screen_.grid(), expected, in_logo));
}

// Every cell of the logo is the panel's grey, or a glyph of its row framed by the row's edges.
TEST_F(TitleScreenTest, LogoKeepsItsRowsColorScheme) {
  DrawTitleScreen(screen_, "4.07");
  struct Scheme {
    std::string glyph;
    int fore, back, leftFore, rightFore;
  };
  const Scheme schemes[kLogoRows] = {{"▄", 11, 3, 15, 8},
                                     {"█", 11, 7, 15, 8},
                                     {"█", 11, 7, 15, 8},
                                     {"▀", 15, 0, 9, 1},
                                     {"▄", 9, 1, 11, 3}};
  bool first_column_used = false, last_column_used = false;
  for (int r = 0; r < kLogoRows; ++r) {
    const Scheme& s = schemes[r];
    const int row = kLogoTop + r;
    const Cell glyph{Glyph(s.glyph), static_cast<uint8_t>(s.fore), static_cast<uint8_t>(s.back)};
    const Cell left{Glyph("▐"), static_cast<uint8_t>(s.leftFore), 7};
    const Cell right{Glyph("▌"), static_cast<uint8_t>(s.rightFore), 7};
    // A bar is a left edge, one or more glyphs and a right edge. Blanks may stand only between
    // bars, while a new bar may begin directly after a right edge, as where two letters touch.
    enum { kOutside, kAfterLeftEdge, kInGlyphs } state = kOutside;
    for (int column = kLogoLeft; column < kLogoLeft + kLogoWidth; ++column) {
      SCOPED_TRACE("row " + std::to_string(row) + " column " + std::to_string(column));
      const Cell& cell = screen_.grid().at(row, column);
      if (cell.ch == ' ') {
        EXPECT_EQ(cell.back, 7);
        EXPECT_EQ(state, kOutside);
        continue;
      }
      if (column == kLogoLeft) first_column_used = true;
      if (column == kLogoLeft + kLogoWidth - 1) last_column_used = true;
      if (cell == left) {
        EXPECT_EQ(state, kOutside);
        state = kAfterLeftEdge;
      } else if (cell == glyph) {
        EXPECT_NE(state, kOutside);
        state = kInGlyphs;
      } else {
        EXPECT_EQ(cell, right);
        EXPECT_EQ(state, kInGlyphs);
        state = kOutside;
      }
    }
    EXPECT_EQ(state, kOutside) << "row " << row << " ends inside a bar";
  }
  EXPECT_TRUE(first_column_used && last_column_used) << "the logo spans columns 20 to 56";
}

TEST_F(TitleScreenTest, StatusTextsOverwriteWithoutErasing) {
  DrawTitleScreen(screen_, "4.07");
  ShowStatus(screen_, "Verifying configuration file...");
  ShowStatus(screen_, "Opening NEWS.ANS...");
  // The second text covers the first 19 of 31 characters, the last 12 remain, and 18 blanks fill
  // up the 49 columns.
  EXPECT_EQ(StatusField(), "Opening NEWS.ANS...tion file..." + std::string(18, ' '));
  const Cell& cell = screen_.grid().at(14, 15);
  EXPECT_EQ(cell.fore, 1);
  EXPECT_EQ(cell.back, 7);
  EXPECT_EQ(screen_.cursorRow(), 15);
}

TEST_F(TitleScreenTest, StopBlanksTheFieldAndLeavesTheCursorBelowTheScreen) {
  DrawTitleScreen(screen_, "4.07");
  ShowStatus(screen_, "Verifying configuration file...");
  EXPECT_EQ(StopWithMessage(screen_, "Disk full!"), RunOutcome::EndProgram(1));
  EXPECT_EQ(StatusField(), "Disk full!" + std::string(39, ' '));
  // The blanks after the message must carry the new colours too, so all 49 cells are checked.
  for (int column = 15; column <= 63; ++column) {
    EXPECT_EQ(screen_.grid().at(14, column).fore, 20) << "column " << column;
    EXPECT_EQ(screen_.grid().at(14, column).back, 7) << "column " << column;
  }
  EXPECT_EQ(screen_.cursorRow(), 18);
  EXPECT_EQ(screen_.cursorColumn(), 1);
  EXPECT_EQ(screen_.fore(), 7);
  EXPECT_EQ(screen_.back(), 0);
  EXPECT_EQ(screen_.grid().at(4, 10).ch, Glyph("┌")) << "the title screen stays";
}

TEST_F(TitleScreenTest, LongestMessageFillsTheFieldExactly) {
  DrawTitleScreen(screen_, "4.07");
  const std::string message = "Parameter error! Please, specify the output mode.";
  ASSERT_EQ(message.size(), 49u);
  EXPECT_EQ(StopWithMessage(screen_, message), RunOutcome::EndProgram(1));
  EXPECT_EQ(StatusField(), message);
  // The foreground is taken from the cell itself, as it cannot be seen on a blank; only the
  // character and background are tested.
  EXPECT_EQ(screen_.grid().at(14, 14), (Cell{' ', screen_.grid().at(14, 14).fore, 7}));
  EXPECT_EQ(screen_.grid().at(14, 64), (Cell{Glyph("│"), 15, 7}));
}

}  // namespace
}  // namespace bbs
