/*
 * Drives a TerminalConsole through two pipes and checks the exact bytes it sends, first as a plain
 * stream and then in grid mode, as well as how keys and the end of input arrive. Written empties
 * the output pipe, so a call to it also marks where the next check begins. In the grid mode test
 * the collected bytes are replayed in order on an emulated terminal, and the screen they leave is
 * compared with the grid.
 */
#include "terminal/terminal_console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "testing/read_to_end.h"
#include "testing/reference_terminal.h"

namespace bbs {
namespace {

// A terminal console writing into a pipe and reading keys from another one.
class TerminalConsoleTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(pipe(out_), 0);
    ASSERT_EQ(pipe(in_), 0);
    // The console's write end stays open, so a read of the emptied pipe has to fail at once
    // instead of waiting for more.
    fcntl(out_[0], F_SETFL, O_NONBLOCK);
    console_ = std::make_unique<TerminalConsole>(in_[0], out_[1], KeyboardModes::Raw);
  }
  void TearDown() override {
    // The destructor may still write the leave bytes, so the console goes before its descriptors
    // are closed.
    console_.reset();
    for (int fd : {out_[0], out_[1], in_[0], in_[1]})
      if (fd >= 0) close(fd);
  }

  // What the console wrote since the last call.
  std::string Written() { return ReadToEnd(out_[0]); }
  void Type(const std::string& bytes) {
    ASSERT_EQ(write(in_[1], bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }

  int out_[2] = {-1, -1};
  int in_[2] = {-1, -1};
  std::unique_ptr<TerminalConsole> console_;
};

TEST_F(TerminalConsoleTest, StreamsTextLikeAPlainConsole) {
  console_->StreamText("\xfe Reading", 7, 0);
  console_->StreamLineEnd();
  EXPECT_EQ(Written(), "\u25a0 Reading\r\n");  // grey on black is the terminal's own colours
  console_->StreamText("Error", 12, 0);
  // Foreground 28 is 12 blinking: the bright red stays, so only blinking (5) and the blue
  // background (44) are sent.
  console_->StreamText("!", 28, 1);
  console_->StreamLineEnd();
  EXPECT_EQ(Written(), "\x1b[91mError\x1b[5;44m!\x1b[0m\r\n");
  console_->Finish(ScreenGrid{}, CursorState{});
  EXPECT_EQ(Written(), "");  // nothing to undo
}

TEST_F(TerminalConsoleTest, GridModeClearsThenDrawsChangesAndLeavesBelowTheScreen) {
  console_->StreamText("before", 7, 0);
  console_->StreamLineEnd();
  Written();
  console_->EnterGridMode();
  std::string entered = Written();
  EXPECT_EQ(entered.rfind("\x1b[0m\x1b[H\x1b[2J", 0), 0u) << entered;

  ScreenGrid grid;
  grid.at(2, 5) = Cell{0xC9, 15, 1};
  grid.at(3, 1) = Cell{'A', 23, 0};
  CursorState cursor{4, 1, false};
  console_->Show(grid, cursor);
  std::string shown = Written();
  // EnterGridMode has to have drawn the blank cells already: 2000 cells would not fit in 64 bytes.
  EXPECT_LT(shown.size(), 64u);
  console_->Show(grid, cursor);
  EXPECT_EQ(Written(), "");  // nothing changed, nothing sent

  console_->Bell();
  console_->Finish(grid, cursor);
  std::string finished = Written();
  EXPECT_EQ(finished, "\a\x1b[0m\x1b[?25h\x1b[4H");

  ReferenceTerminal terminal;
  terminal.Feed(entered + shown + finished);
  EXPECT_EQ(terminal.DifferencesFrom(grid), std::vector<std::string>{});
  EXPECT_EQ(terminal.faults(), std::vector<std::string>{});
  EXPECT_EQ(terminal.bells(), 1);
  EXPECT_TRUE(terminal.cursorVisible());
  EXPECT_EQ(terminal.cursorRow(), 4);
  EXPECT_EQ(terminal.colors(), TerminalColors{});
}

TEST_F(TerminalConsoleTest, DestructorGivesTheTerminalBackWhenFinishWasMissed) {
  console_->EnterGridMode();
  ScreenGrid grid;
  grid.at(1, 1).ch = 'x';
  console_->Show(grid, CursorState{1, 2, false});
  Written();
  console_.reset();
  // The cursor stands in column 2 of row 1, after text, so the terminal is handed back at row 2.
  EXPECT_EQ(Written(), "\x1b[0m\x1b[?25h\x1b[2H");
}

TEST_F(TerminalConsoleTest, KeysArriveAndTheEndOfInputIsReported) {
  EXPECT_EQ(console_->WaitForInput(0), InputStatus::Timeout);
  EXPECT_EQ(console_->WaitForInput(20), InputStatus::Timeout);
  Type("ab");
  ASSERT_EQ(console_->WaitForInput(1000), InputStatus::Ready);
  EXPECT_EQ(console_->ReadByte(), 'a');
  ASSERT_EQ(console_->WaitForInput(0), InputStatus::Ready);
  EXPECT_EQ(console_->ReadByte(), 'b');
  close(in_[1]);
  // Keeps TearDown from closing this descriptor number a second time.
  in_[1] = -1;
  EXPECT_EQ(console_->WaitForInput(-1), InputStatus::End);
  EXPECT_EQ(console_->WaitForInput(-1), InputStatus::End);
}

}  // namespace
}  // namespace bbs
