/*
 * Checks TextScreen's drawing rules, colours, range errors, key waits and sounds against a
 * ScriptedConsole instead of a terminal. Every test gets a fresh console and screen from the
 * fixture, drives the screen through its public operations and then looks at the grid, the cursor
 * or what the console recorded. Rows and columns count from 1. Keys travel the other way: a test
 * queues them on the console, and WaitKey or Pause meets them there.
 */
#include "screen/text_screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "host/run_error.h"
#include "testing/error_of.h"
#include "testing/scripted_console.h"

namespace bbs {
namespace {

class TextScreenTest : public testing::Test {
 protected:
  TextScreenTest() : screen_(console_) {}

  // The text of a row without its trailing blanks.
  std::string Row(int row) const {
    std::string text = screen_.grid().RowText(row);
    // In a blank row nothing is found and npos + 1 wraps to 0, so the result is an empty string.
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }
  void ExpectCursor(int row, int column) const {
    EXPECT_EQ(screen_.cursorRow(), row);
    EXPECT_EQ(screen_.cursorColumn(), column);
  }

  // Declared before screen_, which keeps a reference to it: members are built in this order and
  // destroyed in reverse.
  ScriptedConsole console_;
  TextScreen screen_;
};

TEST_F(TextScreenTest, TextThatDoesNotFitMovesWholeToTheNextRow) {
  // The help screen's row 12: 79 columns used, the next 27-character piece starts row 13.
  screen_.ClearScreen();
  screen_.Locate(12, 1);
  screen_.Print(std::string(79, 'r'), false);
  ExpectCursor(12, 80);
  screen_.Print("          Parameter inside ", false);
  // One cell was left, so column 80 of row 12 stays blank instead of taking the first character.
  EXPECT_EQ(Row(12), std::string(79, 'r'));
  EXPECT_EQ(Row(13), "          Parameter inside");
  // 27 characters from column 1 leave the cursor at 28; Row drops the trailing blank, so only the
  // cursor shows it was written.
  ExpectCursor(13, 28);
}

TEST_F(TextScreenTest, TextLongerThanARowWrapsAndOneInColumnOneStaysThere) {
  screen_.ClearScreen();
  screen_.Print(std::string(85, 'a'), false);
  EXPECT_EQ(Row(1), std::string(80, 'a'));
  EXPECT_EQ(Row(2), "aaaaa");
  // Six cells are left here, columns 75 to 80, and row 5 must stay empty although the text is too
  // long for any row.
  screen_.Locate(5, 75);
  screen_.Print(std::string(90, 'b'), false);  // not in column 1: moves down first
  EXPECT_EQ(Row(5), "");
  EXPECT_EQ(Row(6), std::string(80, 'b'));
  EXPECT_EQ(Row(7), std::string(10, 'b'));
}

TEST_F(TextScreenTest, TextEndingAtColumn80LeavesTheMovePending) {
  screen_.ClearScreen();
  screen_.Locate(3, 71);
  screen_.Print("0123456789", false);
  // Columns 71 to 80 are now full, and while the move is pending the cursor still reports column
  // 80 of the same row.
  ExpectCursor(3, 80);
  screen_.Print("", true);  // the line end makes the pending move, once
  ExpectCursor(4, 1);
  screen_.Locate(6, 1);
  screen_.Print(std::string(80, 'x'), true);
  // Row 7, not 8: the wrap and the line end share a single move.
  ExpectCursor(7, 1);
  screen_.Locate(8, 80);
  screen_.Print("y", false);
  screen_.Print("z", false);  // the next character makes it
  EXPECT_EQ(screen_.grid().at(8, 80).ch, 'y');
  EXPECT_EQ(Row(9), "z");
  ExpectCursor(9, 2);
}

TEST_F(TextScreenTest, EightyCharactersOnTheLastRowDoNotScroll) {
  screen_.ClearScreen();
  screen_.Locate(24, 1);
  screen_.Print("above", false);
  screen_.Locate(25, 1);
  screen_.Print(std::string(80, 'L'), false);
  EXPECT_EQ(Row(24), "above");
  EXPECT_EQ(Row(25), std::string(80, 'L'));
  ExpectCursor(25, 80);
  screen_.Print("", true);  // now it scrolls
  EXPECT_EQ(Row(23), "above");
  EXPECT_EQ(Row(24), std::string(80, 'L'));
  EXPECT_EQ(Row(25), "");
}

TEST_F(TextScreenTest, ScrollingMovesOnlyTheScrollWindowBand) {
  screen_.ClearScreen();
  for (int row = 1; row <= 25; ++row) {
    screen_.Locate(row, 1);
    // No line end, so the text on row 25 does not scroll the rows already written.
    screen_.Print("row " + std::to_string(row), false);
  }
  screen_.SetScrollWindow(5, 10);
  screen_.SetColor(7, 1);
  screen_.Locate(10, 1);
  screen_.Print("new", true);
  EXPECT_EQ(Row(4), "row 4");
  EXPECT_EQ(Row(5), "row 6");
  // "new" replaces the first three characters of "row 10", and the line end on the window's bottom
  // row then lifts the result from row 10 to row 9.
  EXPECT_EQ(Row(9), "new 10");  // written over the old row, which moved up
  EXPECT_EQ(Row(10), "");
  EXPECT_EQ(screen_.grid().at(10, 1).back, 1);  // the new row in the current background
  EXPECT_EQ(Row(11), "row 11");
  ExpectCursor(10, 1);
}

TEST_F(TextScreenTest, PrintSpacesWrapsLikeText) {
  screen_.ClearScreen();
  screen_.Locate(1, 78);
  screen_.SetColor(7, 4);
  // Three blanks fill columns 78 to 80 and the fourth goes to row 2. Print would move a
  // four-character text down whole, so the spaces must not be handed to it as one text. The
  // background tells written blanks from cleared ones.
  screen_.PrintSpaces(4);
  EXPECT_EQ(screen_.grid().at(1, 80).back, 4);
  EXPECT_EQ(screen_.grid().at(2, 1).back, 4);
  EXPECT_EQ(screen_.grid().at(2, 2).back, 0);
  ExpectCursor(2, 2);
}

TEST_F(TextScreenTest, CellsKeepCharacterAndColorsAndReadCellReadsThemBack) {
  screen_.ClearScreen();
  screen_.SetColor(30, 5);
  screen_.Locate(7, 9);
  screen_.Print("\xdb", false);
  // The byte must come back as 219, not as the negative number a signed char would give.
  EXPECT_EQ(screen_.ReadCell(7, 9), 0xdb);
  EXPECT_EQ(screen_.grid().at(7, 9), (Cell{0xdb, 30, 5}));
  EXPECT_EQ(screen_.ReadCell(25, 80), ' ');
}

TEST_F(TextScreenTest, SetColorKeepsAnOmittedValue) {
  screen_.SetColor(14, 1);
  screen_.SetColor(std::nullopt, 3);
  EXPECT_EQ(screen_.fore(), 14);
  EXPECT_EQ(screen_.back(), 3);
  screen_.SetColor(20, std::nullopt);
  EXPECT_EQ(screen_.fore(), 20);
  EXPECT_EQ(screen_.back(), 3);
  // The row is still 1 here; the next call sets it to 12 and must keep column 40.
  screen_.Locate(std::nullopt, 40);
  screen_.Locate(12, std::nullopt);
  ExpectCursor(12, 40);
}

// The names stand for the text mode's numbers, which BRAVIK.CFG and the bulletins keep.
TEST_F(TextScreenTest, ColorsByNameAreTheTextModeNumbers) {
  // Blinking adds 16 to the colour's number: light red is 12, so its blinking form is 28.
  const struct {
    Color fore;
    Color back;
    int foreNumber;
    int backNumber;
  } cases[] = {
      {Color::Black, Color::LightGrey, 0, 7},
      {Color::Brown, Color::Blue, 6, 1},
      {Color::DarkGrey, Color::Magenta, 8, 5},
      {Color::White, Color::Red, 15, 4},
      {Blinking(Color::Black), Color::Cyan, 16, 3},
      {Blinking(Color::LightRed), Color::Green, 28, 2},
      {Blinking(Color::White), Color::Brown, 31, 6},
  };
  for (const auto& c : cases) {
    screen_.SetColor(c.fore, c.back);
    EXPECT_EQ(screen_.fore(), c.foreNumber);
    EXPECT_EQ(screen_.back(), c.backNumber);
  }
  // The foreground stays at 31 from the last case of the table.
  screen_.SetColor(std::nullopt, Color::Blue);
  EXPECT_EQ(screen_.fore(), 31);
  EXPECT_EQ(screen_.back(), 1);
}

TEST_F(TextScreenTest, ClearScreenFillsTheBackgroundAndHomesTheCursor) {
  screen_.Print("old", false);
  screen_.SetColor(15, 2);
  screen_.ClearScreen();
  EXPECT_EQ(screen_.grid().at(1, 1), (Cell{' ', 15, 2}));
  EXPECT_EQ(screen_.grid().at(25, 80), (Cell{' ', 15, 2}));
  ExpectCursor(1, 1);
}

TEST_F(TextScreenTest, ValuesOutOfRangeAreIllegalCalls) {
  // An omitted argument leaves the other one to be refused on its own. The calls share one screen,
  // so the checks after the loop cover whatever any of them might have changed.
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"fore 32", [&] { screen_.SetColor(32, std::nullopt); }},
      {"fore -1", [&] { screen_.SetColor(-1, std::nullopt); }},
      {"back 8", [&] { screen_.SetColor(std::nullopt, 8); }},
      {"back dark grey", [&] { screen_.SetColor(std::nullopt, Color::DarkGrey); }},
      {"row 0", [&] { screen_.Locate(0, 1); }},
      {"row 26", [&] { screen_.Locate(26, std::nullopt); }},
      {"column 81", [&] { screen_.Locate(std::nullopt, 81); }},
      {"cell 26", [&] { screen_.ReadCell(26, 1); }},
      {"cell column 0", [&] { screen_.ReadCell(1, 0); }},
      {"window upside down", [&] { screen_.SetScrollWindow(10, 9); }},
      {"window below", [&] { screen_.SetScrollWindow(1, 26); }},
      {"spaces", [&] { screen_.PrintSpaces(-1); }},
      {"cursor line", [&] { screen_.SetCursor(true, 0, 32); }},
      {"tone", [&] { screen_.Tone(36, 10); }},
      {"pause", [&] { screen_.Pause(-1); }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ErrorOf(call), ErrorCode::IllegalFunctionCall);
  }
  // A refused call changes nothing.
  EXPECT_EQ(screen_.fore(), 7);
  EXPECT_EQ(screen_.back(), 0);
  EXPECT_EQ(screen_.scrollTop(), 1);
  EXPECT_EQ(screen_.scrollBottom(), 25);
}

TEST_F(TextScreenTest, PlainConsoleOutputUntilTheScreenIsTakenOver) {
  screen_.Print("first", true);
  screen_.Print("second", false);
  EXPECT_EQ(console_.streamed(), "first\nsecond");
  EXPECT_FALSE(console_.gridMode());
  // RowText gives the full row, so only the first five characters are compared.
  EXPECT_EQ(screen_.grid().RowText(1).substr(0, 5), "first");  // the grid holds it as well
  screen_.Locate(10, 1);
  EXPECT_TRUE(console_.gridMode());
  screen_.Print("third", true);
  EXPECT_EQ(console_.streamed(), "first\nsecond");
}

TEST_F(TextScreenTest, PauseKeepsTheKeyWaiting) {
  console_.Type("k");
  screen_.Pause(3);
  // The queued key ends the pause before any sleep is counted, and WaitKey must still deliver it.
  EXPECT_EQ(console_.sleptMs(), 0);
  EXPECT_EQ(screen_.WaitKey(), "k");
  console_.TypeLull();
  screen_.Pause(2);
  EXPECT_EQ(console_.sleptMs(), 2000);
}

TEST_F(TextScreenTest, PauseDoesNotWaitForAKeyAlreadyReadAhead) {
  // A hex escape takes in every hex digit that follows; "q" is not one, so this is two bytes, Esc
  // and "q".
  console_.Type("\x1bq");
  EXPECT_EQ(screen_.WaitKey(), "\x1b");  // "q" was read to tell Esc from a cursor key
  console_.TypeLull();
  // The "q" has already left the console's input, so Pause must also look among the bytes read
  // ahead; asking the console alone would meet the lull and sleep.
  screen_.Pause(5);
  EXPECT_EQ(console_.sleptMs(), 0);
  EXPECT_EQ(screen_.WaitKey(), "q");
}

TEST_F(TextScreenTest, WaitKeyGivesNoKeyAtTheEndOfInput) {
  console_.Type("a");
  EXPECT_EQ(screen_.WaitKey(), "a");
  EXPECT_EQ(screen_.WaitKey(), std::nullopt);
  EXPECT_EQ(screen_.WaitKey(), std::nullopt) << "and none ever after";
}

TEST_F(TextScreenTest, SoundsGoToTheConsole) {
  screen_.Beep();
  screen_.Tone(1760, 29);
  // Beep and Tone ring once each, but only the tone's 29 ms count as sleep.
  EXPECT_EQ(console_.bells(), 2);
  EXPECT_EQ(console_.sleptMs(), 29);
}

}  // namespace
}  // namespace bbs
