/*
 * Checks the painter's output both as exact bytes and by its effect on an emulated terminal. A
 * fixture test clears painter and emulator to one size, edits the grid and paints; the bytes are
 * fed to the emulator, whose screen is then compared with the grid. Grid, painter and emulator
 * keep their state between paints, so a later paint shows whether differences alone are enough.
 * The colour functions and the leave bytes are checked from tables, without the emulator.
 */
#include "terminal/terminal_painter.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "testing/reference_terminal.h"

namespace bbs {
namespace {

struct ColorCase {
  std::optional<TerminalColors> from;
  TerminalColors to;
  std::string sgr;
};

TEST(ChangeColorsTest, SendsOnlyTheParametersThatChange) {
  // Going from {12, 7, blinking} to the defaults takes a single 0 rather than 25, 39 and 49; when
  // only one of the two colours becomes the default, its own code is sent, as 39 for the
  // foreground.
  const ColorCase cases[] = {
      {std::nullopt, {14, 1, false}, "\x1b[0;93;44m"},  // unknown: reset first
      {std::nullopt, {}, "\x1b[0m"},
      {TerminalColors{7, 0, false}, {4, 0, false}, "\x1b[31m"},  // text-mode red is ANSI 1
      {TerminalColors{7, 0, false}, {7, 6, false}, "\x1b[43m"},  // brown is ANSI 3
      {TerminalColors{1, 0, false}, {3, 0, true}, "\x1b[5;36m"},
      {TerminalColors{9, 0, true}, {9, 0, false}, "\x1b[25m"},
      {TerminalColors{8, 7, false}, {15, 7, false}, "\x1b[97m"},  // bright as 90-97
      {TerminalColors{12, 7, true}, {}, "\x1b[0m"},
      {TerminalColors{kTerminalDefault, kTerminalDefault, false},
       {6, kTerminalDefault, false},
       "\x1b[33m"},
      {TerminalColors{6, 5, false}, {kTerminalDefault, 5, false}, "\x1b[39m"},
      {TerminalColors{2, 2, false}, {2, 2, false}, ""},
  };
  for (const ColorCase& c : cases) {
    std::optional<TerminalColors> current = c.from;
    std::string out;
    ChangeColors(current, c.to, out);
    EXPECT_EQ(out, c.sgr);
    // The record must be right even when nothing was sent, since the next change is worked out
    // from it.
    EXPECT_EQ(current, c.to);
  }
}

TEST(CellColorsTest, SplitsBlinkingFromTheForeground) {
  // 20 is 16 + 4: the low four bits give red (4), and 16 or more means blinking.
  EXPECT_EQ(CellColors(Cell{'x', 20, 7}), (TerminalColors{4, 7, true}));
  EXPECT_EQ(CellColors(Cell{'x', 15, 1}), (TerminalColors{15, 1, false}));
}

class TerminalPainterTest : public testing::Test {
 protected:
  // Paints the grid onto the emulated terminal; returns the bytes sent.
  std::string Paint(const CursorState& cursor = {}) {
    std::string out;
    painter_.Paint(grid_, cursor, out);
    terminal_.Feed(out);
    return out;
  }
  // Both sides restart together: the painter skips cells its own copy says are shown, so a fresh
  // emulator behind an uncleared painter would miss them.
  void Clear(int rows, int columns) {
    terminal_ = ReferenceTerminal(rows, columns);
    painter_.Cleared(rows, columns);
  }

  ScreenGrid grid_;
  TerminalPainter painter_;
  ReferenceTerminal terminal_;
};

TEST_F(TerminalPainterTest, TerminalShowsTheGridThroughRandomChanges) {
  // The fixed seed makes a failing round come back in the next run.
  std::mt19937 random(4711);
  Clear(kScreenRows, kScreenColumns);
  for (int round = 0; round < 60; ++round) {
    // Every tenth round overwrites much of the screen; the others change at most 40 cells, which
    // leaves unchanged gaps of many lengths to step over or write again.
    int changes = round % 10 == 0 ? 2000 : 1 + static_cast<int>(random() % 40);
    for (int k = 0; k < changes; ++k) {
      int row = 1 + random() % kScreenRows, column = 1 + random() % kScreenColumns;
      // Mostly blanks and letters, some glyphs of every range, runs of one background.
      uint8_t ch = random() % 3 == 0 ? static_cast<uint8_t>(random() % 256)
                   : random() % 2    ? ' '
                                     : 'a';
      grid_.at(row, column) = Cell{ch, static_cast<uint8_t>(random() % 32),
                                   static_cast<uint8_t>(random() % 3 == 0 ? random() % 8 : 0)};
    }
    CursorState cursor{1 + static_cast<int>(random() % 25), 1 + static_cast<int>(random() % 80),
                       random() % 2 == 0};
    Paint(cursor);
    ASSERT_EQ(terminal_.DifferencesFrom(grid_), std::vector<std::string>{}) << "round " << round;
    ASSERT_EQ(terminal_.faults(), std::vector<std::string>{});
    EXPECT_EQ(terminal_.cursorVisible(), cursor.visible);
    // A hidden cursor is left wherever drawing ended, so its place is checked only when it shows.
    if (cursor.visible) {
      EXPECT_EQ(terminal_.cursorRow(), cursor.row);
      EXPECT_EQ(terminal_.cursorColumn(), cursor.column);
    }
  }
}

TEST_F(TerminalPainterTest, OnlyChangesAreSent) {
  Clear(kScreenRows, kScreenColumns);
  grid_.Fill(Cell{' ', 7, 1});
  std::string first = Paint();
  // The 2000 spaces need one colour change (5 bytes), 24 row moves (112), the final move home (3)
  // and the showing of the cursor (6): 2126 bytes, within the limit of 2200.
  EXPECT_LE(first.size(), 2000u + 25 * 8);  // every blank once as a space, a move for each row
  EXPECT_EQ(Paint(), "");
  grid_.at(10, 40) = Cell{'X', 14, 1};
  // The background is still blue from the first paint, so only the foreground is sent: 14 is
  // bright, 90 plus ANSI 3. The cursor then goes back home.
  EXPECT_EQ(Paint(), "\x1b[10;40H\x1b[93mX\x1b[H");
  // The foreground of a blank does not show: a blank in another foreground is not sent.
  grid_.at(11, 1).fore = 12;
  EXPECT_EQ(Paint(), "");
  EXPECT_EQ(terminal_.DifferencesFrom(grid_), std::vector<std::string>{});
}

TEST_F(TerminalPainterTest, ColoredBlanksAreWrittenAsSpacesNeverErased) {
  // A terminal without back-colour-erase (tmux, screen) erases in its own background.
  Clear(kScreenRows, kScreenColumns);
  for (int column = 10; column <= 69; ++column) grid_.at(5, column) = Cell{' ', 7, 1};
  std::string out = Paint();
  // Columns 10 to 69 must come as 60 spaces in one piece, with no move or colour change between
  // them.
  EXPECT_NE(out.find("\x1b[44m" + std::string(60, ' ')), std::string::npos) << out;
  EXPECT_EQ(terminal_.faults(), std::vector<std::string>{});
  EXPECT_EQ(terminal_.DifferencesFrom(grid_), std::vector<std::string>{});
  // Text over the run and blanks again: each change is spaces in the run's colour again.
  for (int column = 20; column <= 59; ++column) grid_.at(5, column) = Cell{'=', 14, 1};
  Paint();
  for (int column = 20; column <= 59; ++column) grid_.at(5, column) = Cell{' ', 14, 1};
  out = Paint();
  EXPECT_NE(out.find(std::string(40, ' ')), std::string::npos) << out;
  EXPECT_EQ(terminal_.faults(), std::vector<std::string>{});
  EXPECT_EQ(terminal_.DifferencesFrom(grid_), std::vector<std::string>{});
}

TEST_F(TerminalPainterTest, GridIsClippedToASmallerTerminal) {
  Clear(10, 40);
  for (int row = 1; row <= kScreenRows; ++row)
    for (int column = 1; column <= kScreenColumns; ++column)
      grid_.at(row, column) = Cell{'#', 7, 4};
  // The last cell written is the terminal's corner (10, 40), after which the painter no longer
  // knows where the cursor stands. It therefore sends a move even though the wanted place, (20,
  // 70), is clamped to that same corner.
  Paint(CursorState{20, 70, true});
  EXPECT_EQ(terminal_.DifferencesFrom(grid_), std::vector<std::string>{});
  EXPECT_EQ(terminal_.faults(), std::vector<std::string>{});
  EXPECT_EQ(terminal_.cursorRow(), 10);  // placed as near as the terminal allows
  EXPECT_EQ(terminal_.cursorColumn(), 40);
}

TEST_F(TerminalPainterTest, ControlRangeGlyphsAreSentAsUnicode) {
  Clear(kScreenRows, kScreenColumns);
  grid_.at(1, 1).ch = 0x16;
  grid_.at(1, 2).ch = 0x0D;
  grid_.at(1, 3).ch = 0x1B;
  grid_.at(1, 4).ch = 0x00;
  std::string out = Paint();
  // Control range glyphs may be drawn wider than a cell, so the painter forgets the cursor after
  // each and sends a full position before the next, even in the neighbouring column.
  EXPECT_NE(out.find("\u25ac\x1b[1;2H\u266a\x1b[1;3H\u2190"), std::string::npos) << out;
  EXPECT_EQ(terminal_.faults(), std::vector<std::string>{});
}

struct LeaveCase {
  const char* name;
  int terminalRows;
  CursorState cursor;
  int lastDrawnRow;  // 0: none
  std::string leave;
};

TEST_F(TerminalPainterTest, LeavesTheCursorBelowTheDrawnScreen) {
  // With the whole screen drawn and the cursor at (25, 80), the row wanted is 26: the cursor goes
  // to row 25 and CR LF scrolls. On 20 rows, cursor row 22 is first limited to 21, one below the
  // terminal, so a single line is scrolled.
  const LeaveCase cases[] = {
      {"cursor below the text", 25, {22, 1, true}, 20, "\x1b[0m\x1b[?25h\x1b[22H"},
      {"cursor after text on its row", 25, {18, 12, false}, 18, "\x1b[0m\x1b[?25h\x1b[19H"},
      {"drawing below the cursor", 25, {3, 1, true}, 14, "\x1b[0m\x1b[?25h\x1b[15H"},
      {"whole screen drawn", 25, {25, 80, true}, 25, "\x1b[0m\x1b[?25h\x1b[25H\r\n"},
      {"taller terminal", 40, {25, 5, true}, 25, "\x1b[0m\x1b[?25h\x1b[26H"},
      {"shorter terminal", 20, {22, 1, true}, 21, "\x1b[0m\x1b[?25h\x1b[20H\r\n"},
      {"empty screen", 25, {1, 1, true}, 0, "\x1b[0m\x1b[?25h\x1b[1H"},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScreenGrid grid;
    // A blank counts as drawn when its background is not black, so one blue space is enough to
    // mark the row.
    if (c.lastDrawnRow > 0) grid.at(c.lastDrawnRow, 7) = Cell{' ', 7, 1};
    painter_.Cleared(c.terminalRows, 80);
    EXPECT_EQ(painter_.LeaveBytes(grid, c.cursor), c.leave);
  }
}

}  // namespace
}  // namespace bbs
