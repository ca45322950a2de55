// The screen pieces of the editor drawn on a bare grid.
#include "config_editor/editor_screen.h"

#include <gtest/gtest.h>

#include "host/files/host_file_system.h"
#include "testing/map_environment.h"
#include "testing/scripted_console.h"
#include "text/cp437.h"

namespace bbs {
namespace {

// Takes a string because a frame character such as ═ is several bytes in UTF-8, which the
// count-and-char constructor of std::string cannot repeat. A count of zero gives an empty string.
std::string Repeat(const std::string& piece, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += piece;
  return out;
}

// Calls the drawing functions directly, without running the editor: tests prepare the grid, draw,
// then read cells, cursor and bells back.
class EditorScreenTest : public ::testing::Test {
 protected:
  EditorScreenTest() : screen_(console_), files_(env_), state_(screen_, files_) {}

  // Every cell a different letter in 14 on 2, so that whatever a drawing keeps shows.
  void FillWithLetters() {
    screen_.SetColor(14, 2);
    for (int row = 1; row <= 25; ++row) {
      std::string line;
      // The letter depends on the column alone: column 1 gives B, column 26 gives A. Neighbouring
      // columns always differ, so text kept but shifted sideways by a column shows up.
      for (int column = 1; column <= 80; ++column) line += static_cast<char>('A' + column % 26);
      screen_.Locate(row, 1);
      screen_.Print(line, false);
    }
  }
  char Letter(int column) const { return static_cast<char>('A' + column % 26); }
  const Cell& At(int row, int column) const { return screen_.grid().at(row, column); }
  std::string Text(int row, int column, int length) const {
    // Cuts the row while it is still one CP437 byte per cell, then converts. After conversion a
    // frame character takes several bytes and column numbers would no longer fit.
    return Cp437ToUtf8(screen_.grid().RowText(row).substr(column - 1, length));
  }

  // Members are constructed in the order declared here, so console_ and env_ must stay above the
  // objects built on them, and state_ last.
  ScriptedConsole console_;
  MapEnvironment env_;
  TextScreen screen_;
  HostFileSystem files_;
  EditorState state_;
};

TEST_F(EditorScreenTest, CentresOnEightyFiveColumnsWithHalvesToEven) {
  struct Case {
    int length;
    int column;
  };
  // The start column is (85 - length) / 2. Length 15 gives 35 exactly; 20 gives 32.5 and 22 gives
  // 31.5, and both round to the even 32.
  for (Case c : {Case{15, 35}, Case{20, 32}, Case{22, 32}, Case{55, 15}, Case{29, 28}}) {
    SCOPED_TRACE(c.length);
    // All cases print on row 3. Without clearing, the 55 characters from column 15 would still
    // fill column 27, which the 29-character case expects blank.
    screen_.ClearScreen();
    PrintEditorCentered(screen_, 3, std::string(c.length, 'x'));
    EXPECT_EQ(At(3, c.column - 1).ch, ' ');
    EXPECT_EQ(Text(3, c.column, c.length), std::string(c.length, 'x'));
    EXPECT_EQ(At(3, c.column + c.length).ch, ' ');
    EXPECT_EQ(screen_.cursorRow(), 4);
    EXPECT_EQ(screen_.cursorColumn(), 1);
  }
}

TEST_F(EditorScreenTest, ShadowWindowKeepsTheCharactersBeneathInGreyOnBlack) {
  FillWithLetters();
  // The frame lies outside the given bottom and width: rows 4 to 11, and columns 5 to 25, which is
  // 19 inside plus two borders.
  DrawShadowWindow(screen_, {.top = 4, .left = 5, .bottom = 10, .width = 19}, Color::LightCyan,
                   Color::Blue);

  EXPECT_EQ(Text(4, 5, 21), "╔═══════════════════╗");
  EXPECT_EQ(Text(7, 5, 21), "║                   ║");
  EXPECT_EQ(Text(11, 5, 21), "╚═══════════════════╝");
  for (int row = 4; row <= 11; ++row)
    for (int column = 5; column <= 25; ++column) {
      EXPECT_EQ(At(row, column).fore, 11) << row << "," << column;
      EXPECT_EQ(At(row, column).back, 1) << row << "," << column;
    }

  // Right of the window from the second row down, and below it from the third column on.
  auto expect_shadow = [&](int row, int column) {
    EXPECT_EQ(At(row, column), (Cell{static_cast<uint8_t>(Letter(column)), 7, 0}))
        << row << "," << column;
  };
  for (int row = 5; row <= 11; ++row) {
    expect_shadow(row, 26);
    expect_shadow(row, 27);
  }
  for (int column = 7; column <= 27; ++column) expect_shadow(12, column);

  // Nothing beyond the shadow is touched.
  auto expect_untouched = [&](int row, int column) {
    EXPECT_EQ(At(row, column), (Cell{static_cast<uint8_t>(Letter(column)), 14, 2}))
        << row << "," << column;
  };
  expect_untouched(4, 26);
  expect_untouched(4, 27);
  expect_untouched(5, 28);
  expect_untouched(12, 6);
  expect_untouched(12, 28);
  expect_untouched(13, 7);
  expect_untouched(3, 5);
  EXPECT_EQ(screen_.fore(), 7);
  EXPECT_EQ(screen_.back(), 0);
}

TEST_F(EditorScreenTest, QuestionBoxBeepsOnceAndFramesTheTextWithOneBlankEachSide) {
  screen_.ClearScreen();
  ShowMessageBox(screen_, 16, "Path not found. Create (Y/N)?", false);
  EXPECT_EQ(console_.bells(), 1);
  // The 29-character text starts at column 28; a blank and a border on each side make the box 33
  // wide, columns 26 to 58.
  EXPECT_EQ(Text(15, 26, 33), "╔" + Repeat("═", 31) + "╗");
  EXPECT_EQ(Text(17, 26, 33), "╚" + Repeat("═", 31) + "╝");
  EXPECT_EQ(Text(16, 26, 33), "║ Path not found. Create (Y/N)? ║");
  EXPECT_EQ(At(16, 28), (Cell{'P', 15, 4}));
  EXPECT_EQ(At(16, 27), (Cell{' ', 12, 4}));
  // The shadow's lower right corner, one row below the frame and two columns past it.
  EXPECT_EQ(At(18, 60).back, 0);
  EXPECT_EQ(At(18, 60).fore, 7);
  EXPECT_EQ(screen_.fore(), 7);
  // Unlike the plain shadow window, the box leaves its own background current.
  EXPECT_EQ(screen_.back(), 4);
}

TEST_F(EditorScreenTest, FatalBoxBeepsTwiceBlinksAndAsksForEnter) {
  screen_.ClearScreen();
  const std::string message = "Some configuration parameters are missing in BRAVIK.CFG";
  ShowMessageBox(screen_, 6, message, true);
  EXPECT_EQ(console_.bells(), 2);
  EXPECT_EQ(Text(6, 13, 59), "║ " + message + " ║");
  // Foreground 31 is bright white 15 plus 16 for blinking.
  EXPECT_EQ(At(6, 15), (Cell{'S', 31, 4}));
  // The prompt is set into the bottom border: 13 characters centred from column 36, with the frame
  // line resuming at 35 and 49.
  EXPECT_EQ(Text(7, 36, 13), " Press Enter ");
  EXPECT_EQ(At(7, 36), (Cell{' ', 7, 4}));
  EXPECT_EQ(Text(7, 35, 1), "═");
  EXPECT_EQ(Text(7, 49, 1), "═");
}

TEST_F(EditorScreenTest, RestoreWorkAreaRepaintsTheDialogRegionsAndTheTitle) {
  FillWithLetters();
  RestoreWorkArea(state_);
  for (int row = 4; row <= 18; ++row) {
    // Row 18 also belongs to the full-width band checked below, so column 38 keeps its letter only
    // down to row 17.
    if (row < 18) {
      EXPECT_EQ(At(row, 38).ch, Letter(38)) << row;
    }
    EXPECT_EQ(At(row, 39), (Cell{176, 15, 0})) << row;
    EXPECT_EQ(At(row, 79), (Cell{176, 15, 0})) << row;
  }
  EXPECT_EQ(At(17, 80).ch, Letter(80));
  for (int row = 18; row <= 20; ++row)
    for (int column = 1; column <= 80; ++column)
      EXPECT_EQ(At(row, column), (Cell{176, 15, 0})) << row << "," << column;
  EXPECT_EQ(Text(21, 35, 15), " BRAVSET; 2.02 ");
  EXPECT_EQ(At(21, 35), (Cell{' ', 0, 7}));
  EXPECT_EQ(At(21, 34), (Cell{176, 15, 0}));
  EXPECT_EQ(At(22, 1).ch, Letter(1));
  EXPECT_EQ(At(3, 40).ch, Letter(40));
}

TEST_F(EditorScreenTest, ErrorToneIsOneShortTone) {
  ErrorTone(screen_);
  EXPECT_EQ(console_.bells(), 1);
  // The scripted console adds up the time slept, which gives the tone's length; both limits are
  // included.
  EXPECT_GE(console_.sleptMs(), 29);
  EXPECT_LE(console_.sleptMs(), 34);
}

}  // namespace
}  // namespace bbs
