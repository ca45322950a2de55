/*
 * Draws the colour table on an in-memory screen and checks the cells, their colours and the final
 * cursor. The fixture runs the table once per test, and the tests then read the screen's grid by
 * row and column. Both forms are covered: colour numbers where the screen shows colours, colour
 * names where it ends up as plain text. The last test leaves the fixture aside: it sends the table
 * through a TerminalConsole into a pipe, replays the bytes in a reference terminal and compares
 * the result with the screen's own grid.
 */
#include "color_table/color_table_screen.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "terminal/terminal_console.h"
#include "testing/fixed_texts.h"
#include "testing/map_environment.h"
#include "testing/memory_printer.h"
#include "testing/read_to_end.h"
#include "testing/reference_terminal.h"
#include "testing/scripted_console.h"

namespace bbs {
namespace {

// A file system the colour table never touches.
class NoFiles : public FileSystem {
 public:
  std::unique_ptr<InputFile> OpenInput(const std::string&, InputKind) override {
    return Used(nullptr);
  }
  std::vector<std::string> HoldWorkingDirectory(const std::string&) override {
    return Used(std::vector<std::string>());
  }
  // The void overrides pass a dummy 0 just to reach the failure in Used; its result is dropped.
  void ClaimWorkingDirectory(const std::string&, DirectoryUser) override { Used(0); }
  std::unique_ptr<OutputFile> CreateOutput(const std::string&) override { return Used(nullptr); }
  void ReplaceFile(const std::string&, std::string_view) override { Used(0); }
  std::vector<std::unique_ptr<WrittenFile>> PutInPlace(const std::vector<OutputFile*>&) override {
    return Used(std::vector<std::unique_ptr<WrittenFile>>());
  }
  CopyResult CopyFiles(const std::vector<FileCopy>&, const std::string&) override {
    return Used(CopyResult::Failed);
  }
  std::vector<std::string> DirectoryNames(const std::string&) override {
    return Used(std::vector<std::string>());
  }
  std::string CurrentDirectory() override { return Used(std::string()); }
  void ChangeDirectory(const std::string&) override { Used(0); }
  void MakeDirectory(const std::string&) override { Used(0); }
  void DeleteFile(const std::string&) override { Used(0); }

 private:
  // Records a failure and hands the given value back, so that an override can fail the test and
  // still return something of its type. ADD_FAILURE does not stop the test, so the run goes on and
  // later checks report too.
  template <typename T>
  static T Used(T result) {
    ADD_FAILURE() << "the colour table used the file system";
    return result;
  }
};

class ColorTableTest : public testing::Test {
 protected:
  // File use fails at the moment of the call, but the printer has to be looked at after the run.
  // The flush count is checked besides the text, since a flush alone would leave the text empty.
  void Run() {
    EXPECT_EQ(RunColorTable(screen_, files_, printer_, ProgramContext(env_, {})), 0);
    EXPECT_EQ(printer_.printed, "") << "the colour table printed";
    EXPECT_EQ(printer_.flushes, 0) << "the colour table used the printer";
  }
  const Cell& At(int row, int column) const { return screen_.grid().at(row, column); }
  // Columns count from 1 as on the screen, while the row's string counts from 0, hence the column
  // - 1.
  std::string Text(int row, int column, int length) const {
    return screen_.grid().RowText(row).substr(column - 1, length);
  }

  ScriptedConsole console_;
  MapEnvironment env_;
  NoFiles files_;
  MemoryPrinter printer_;
  // Built from console_, so it must stay declared after it: members are initialised in the order
  // of their declaration.
  TextScreen screen_{console_};
};

TEST_F(ColorTableTest, TitleOnRowTwoInYellowOnBlue) {
  Run();
  EXPECT_EQ(screen_.grid().RowText(1), std::string(80, ' '));
  EXPECT_EQ(Text(2, 1, 77),
            "                 Color table for Bravik Hub 4.02 or higher                   ");
  EXPECT_EQ(At(2, 1), (Cell{' ', 14, 1}));
  EXPECT_EQ(At(2, 77), (Cell{' ', 14, 1}));
  EXPECT_EQ(At(2, 78).back, 0);  // 77 characters, then the line end
  EXPECT_EQ(screen_.grid().RowText(3), std::string(80, ' '));
}

TEST_F(ColorTableTest, TheTextsOfTheTable) {
  FixedTextSection texts("bravhue.table");
  Run();
  EXPECT_EQ(Text(2, 1, 77), texts["title"]);
  // Each code's line: the code, then the word and its colour's number.
  EXPECT_EQ(Text(4, 22, 11), "^A" + texts["color"] + " 1 ");
  // The thirtieth code has k = 29: 29 % 15 = 14 puts it on row 4 + 14 = 18, in the right column as
  // k is not below 15.
  EXPECT_EQ(Text(18, 43, 12), "^^" + texts["color"] + " 31 ");
  EXPECT_EQ(screen_.grid().RowText(20).substr(0, texts["background"].size()), texts["background"]);
}

struct CodeLine {
  int row;
  int column;
  std::string text;  // the code, then the colour's line
  int color;
};

// The samples take in both ends of the columns and the jump in numbering: "^O" is code 15 with
// colour 15, "^P" is code 16 with colour 17.
TEST_F(ColorTableTest, EachCodeInGreyThenItsLineInItsColor) {
  Run();
  const CodeLine lines[] = {
      {4, 22, "^A Color 1 ", 1},    {4, 43, "^P Color 17 ", 17},   {5, 22, "^B Color 2 ", 2},
      {11, 22, "^H Color 8 ", 8},   {13, 22, "^J Color 10 ", 10},  {13, 43, "^Y Color 26 ", 26},
      {15, 43, "^[ Color 28 ", 28}, {16, 43, "^\\ Color 29 ", 29}, {17, 43, "^] Color 30 ", 30},
      {18, 22, "^O Color 15 ", 15}, {18, 43, "^^ Color 31 ", 31},
  };
  for (const CodeLine& line : lines) {
    SCOPED_TRACE(line.text);
    EXPECT_EQ(Text(line.row, line.column, static_cast<int>(line.text.size())), line.text);
    for (int c = 0; c < 2; ++c)
      EXPECT_EQ(At(line.row, line.column + c), (Cell{static_cast<uint8_t>(line.text[c]), 7, 0}));
    // Starts after the two characters of the code and runs through the blank behind the number,
    // which is printed in the code's colour as well.
    for (size_t c = 2; c < line.text.size(); ++c) {
      const Cell& cell = At(line.row, line.column + static_cast<int>(c));
      EXPECT_EQ(cell.fore, line.color);
      EXPECT_EQ(cell.back, 0);
    }
  }
  // Black and blinking black have no line; nothing stands before "^A" or between the columns.
  for (int row = 4; row <= 18; ++row) {
    EXPECT_EQ(Text(row, 1, 21), std::string(21, ' '));
    EXPECT_EQ(Text(row, 35, 8), std::string(8, ' '));
  }
  for (int row = 1; row <= 25; ++row) {
    // The word and the closing blank are both part of the search: "0 " alone would also be found
    // in "Color 10 ".
    EXPECT_EQ(screen_.grid().RowText(row).find("Color 0 "), std::string::npos);
    EXPECT_EQ(screen_.grid().RowText(row).find("Color 16 "), std::string::npos);
  }
}

// Saved as text the colours are lost: each code is followed by two blanks and its colour in
// words, in the places and colours of the table on a terminal.
TEST_F(ColorTableTest, AsPlainTextEachCodeNamesItsColor) {
  // Has to come before Run, because the table asks the screen whether it shows colours while it
  // draws each code.
  console_.ShowAsPlainText();
  Run();
  const CodeLine lines[] = {
      {4, 22, "^A  blue", 1},
      {4, 43, "^P  blue, blinking", 17},
      {6, 22, "^C  cyan", 3},
      {9, 22, "^F  brown", 6},
      {10, 22, "^G  light grey", 7},
      {11, 22, "^H  dark grey", 8},
      {11, 43, "^W  dark grey, blinking", 24},
      {12, 22, "^I  light blue", 9},
      {16, 22, "^M  light magenta", 13},
      {16, 43, "^\\  light magenta, blinking", 29},
      {17, 22, "^N  yellow", 14},
      {17, 43, "^]  yellow, blinking", 30},
      {18, 22, "^O  white", 15},
      {18, 43, "^^  white, blinking", 31},
  };
  for (const CodeLine& line : lines) {
    SCOPED_TRACE(line.text);
    const std::string row = screen_.grid().RowText(line.row);
    // Compares one character more than the text, so the name must end there: "blue" would not pass
    // if ", blinking" followed it.
    EXPECT_EQ(row.substr(line.column - 1, line.text.size() + 1), line.text + " ");
    EXPECT_EQ(At(line.row, line.column + 1), (Cell{static_cast<uint8_t>(line.text[1]), 7, 0}));
    // Two cells of code and two blanks come first, so offset 4 is the first letter of the name.
    EXPECT_EQ(At(line.row, line.column + 4).fore, line.color);
  }
  // The longest name on the left ends before the right column starts.
  EXPECT_EQ(Text(16, 39, 4), "    ");
  // Only the rows of codes are searched, as the title on row 2 contains the word itself.
  for (int row = 4; row <= 18; ++row) {
    EXPECT_EQ(screen_.grid().RowText(row).find("Color"), std::string::npos) << row;
  }
  EXPECT_EQ(Text(2, 18, 41), "Color table for Bravik Hub 4.02 or higher");
  EXPECT_EQ(Text(20, 19, 38), "The background color won't be changed!");
}

TEST_F(ColorTableTest, BackgroundNoteOnRowTwentyAndCursorLeftOnRow22) {
  Run();
  EXPECT_EQ(screen_.grid().RowText(20),
            "                  The background color won't be changed!" + std::string(24, ' '));
  EXPECT_EQ(At(20, 19).fore, 11);
  EXPECT_EQ(screen_.grid().RowText(21), std::string(80, ' '));
  // The note on row 20 ends its line and an empty line follows, which takes the cursor from 20 to
  // 21 to 22.
  EXPECT_EQ(screen_.cursorRow(), 22);
  EXPECT_EQ(screen_.cursorColumn(), 1);
  EXPECT_EQ(screen_.fore(), 7);
  EXPECT_EQ(screen_.back(), 0);
  EXPECT_EQ(console_.keysLeft(), 0u);
  EXPECT_EQ(console_.streamed(), "");  // the screen was taken over before the first text
}

TEST(ColorTableOnATerminalTest, SendsLittleMoreThanTheTableItself) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  int null_in = open("/dev/null", O_RDONLY);
  // The write end is still open when the pipe is read, so a blocking read would wait for more once
  // the pipe is drained instead of reporting the end.
  fcntl(out[0], F_SETFL, O_NONBLOCK);
  MapEnvironment env;
  NoFiles files;
  ScreenGrid grid;
  {
    // Nothing reads the pipe until this block is over, so the whole output has to fit into the
    // pipe's buffer.
    TerminalConsole console(null_in, out[1], KeyboardModes::LeftAlone);
    TextScreen screen(console);
    MemoryPrinter printer;
    EXPECT_EQ(RunColorTable(screen, files, printer, ProgramContext(env, {})), 0);
    screen.Finish();
    // Copied out after Finish, because the screen is gone when the block ends and the comparison
    // below still needs its cells.
    grid = screen.grid();
  }
  const std::string bytes = ReadToEnd(out[0]);
  close(out[0]);
  close(out[1]);
  close(null_in);
  // Every cell once (the blanks as spaces, so that a terminal without back-colour-erase shows
  // them too), the colour changes of some 35 lines and the clearing.
  EXPECT_LT(bytes.size(), 3400u);
  ReferenceTerminal terminal;
  terminal.Feed(bytes);
  EXPECT_EQ(terminal.faults(), std::vector<std::string>{});
  EXPECT_EQ(terminal.DifferencesFrom(grid), std::vector<std::string>{});
  EXPECT_EQ(terminal.cursorRow(), 22);
  EXPECT_EQ(terminal.cursorColumn(), 1);
}

}  // namespace
}  // namespace bbs
