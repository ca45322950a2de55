// The terminal console on a real pseudo-terminal: raw keys, the redraw after a resize, and the
// terminal given back on a normal end and when a signal ends the program.
#include "terminal/terminal_session.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include "program/program_signals.h"
#include "terminal/terminal_console.h"

namespace bbs {
namespace {

constexpr std::string_view kLeave = "\x1b[0m\x1b[?25h\x1b[2H";

// The child: draws "READY" on row 1 and reads keys until "q" (a normal end) or the end of input.
// Its signals are a program's.
[[noreturn]] void RunChild() {
  InstallProgramSignals();
  TerminalConsole console(STDIN_FILENO, STDOUT_FILENO, KeyboardModes::Raw);
  console.EnterGridMode();
  ScreenGrid grid;
  for (int i = 0; i < 5; ++i) grid.at(1, 1 + i).ch = static_cast<uint8_t>("READY"[i]);
  CursorState cursor{2, 1, true};
  console.Show(grid, cursor);
  for (;;) {
    if (console.WaitForInput(-1) != InputStatus::Ready) _exit(3);
    if (console.ReadByte() == 'q') {
      console.Finish(grid, cursor);
      _exit(0);
    }
  }
}

// The read end of the pipe through which a busy child is told to go on.
int g_go_read = -1;

// The child of a program that draws without waiting for keys, as the generator does: draws
// "READY", waits for the word to go on outside the console (so a resize meanwhile is not seen
// in a wait), draws "DONE" on row 2 and ends.
[[noreturn]] void RunBusyChild() {
  TerminalConsole console(STDIN_FILENO, STDOUT_FILENO, KeyboardModes::Raw);
  console.EnterGridMode();
  ScreenGrid grid;
  for (int i = 0; i < 5; ++i) grid.at(1, 1 + i).ch = static_cast<uint8_t>("READY"[i]);
  CursorState cursor{2, 1, true};
  console.Show(grid, cursor);
  char go;
  if (read(g_go_read, &go, 1) != 1) _exit(3);
  for (int i = 0; i < 4; ++i) grid.at(2, 1 + i).ch = static_cast<uint8_t>("DONE"[i]);
  cursor.row = 3;
  console.Show(grid, cursor);
  console.Finish(grid, cursor);
  _exit(0);
}

class PseudoTerminalTest : public testing::Test {
 protected:
  void SetUp() override {
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    child_ = forkpty(&master_, nullptr, nullptr, &size);
    ASSERT_GE(child_, 0);
    if (child_ == 0) childProgram_();
  }
  // The terminal grows or shrinks as a window would; the child gets SIGWINCH.
  void ResizeTo(unsigned short rows, unsigned short columns) {
    winsize size{};
    size.ws_row = rows;
    size.ws_col = columns;
    ASSERT_EQ(ioctl(master_, TIOCSWINSZ, &size), 0);
  }
  void TearDown() override {
    if (child_ > 0 && !reaped_) {
      kill(child_, SIGKILL);
      waitpid(child_, nullptr, 0);
    }
    if (master_ >= 0) close(master_);
  }

  // Reads the child's output until it holds text after position from, or five seconds pass.
  bool ReadUntil(std::string_view text, size_t from = 0) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (output_.find(text, from) == std::string::npos) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      pollfd fds{master_, POLLIN, 0};
      if (poll(&fds, 1, 100) <= 0) continue;
      char buffer[4096];
      ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) return false;  // the child is gone and nothing more comes
      output_.append(buffer, static_cast<size_t>(n));
    }
    return true;
  }
  void Type(std::string_view bytes) {
    ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  int WaitForChild() {
    int status = 0;
    waitpid(child_, &status, 0);
    reaped_ = true;
    return status;
  }
  termios Modes() {
    termios modes{};
    tcgetattr(master_, &modes);
    return modes;
  }

  void (*childProgram_)() = RunChild;
  int master_ = -1;
  pid_t child_ = -1;
  bool reaped_ = false;
  std::string output_;
};

TEST_F(PseudoTerminalTest, RawKeysWhileRunningAndModesBackAtTheEnd) {
  ASSERT_TRUE(ReadUntil("READY"));
  termios raw = Modes();
  EXPECT_EQ(raw.c_lflag & (ICANON | ECHO), 0u);
  EXPECT_NE(raw.c_lflag & ISIG, 0u);  // Ctrl-C still interrupts, Ctrl-Z still suspends
  EXPECT_NE(raw.c_cc[VSUSP], _POSIX_VDISABLE);
  Type("q");
  int status = WaitForChild();
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  ReadUntil(kLeave);
  EXPECT_EQ(output_.substr(output_.size() - kLeave.size()), kLeave);
  EXPECT_EQ(Modes().c_lflag & (ICANON | ECHO), ICANON | ECHO);
}

TEST_F(PseudoTerminalTest, ResizeRedrawsTheScreenClipped) {
  ASSERT_TRUE(ReadUntil("READY"));
  size_t first = output_.size();
  ResizeTo(10, 3);
  ASSERT_TRUE(ReadUntil("\x1b[2J", first));
  ASSERT_TRUE(ReadUntil("REA", first));
  // Drawn again at three columns: the rest of the word is clipped off.
  Type("q");
  EXPECT_EQ(WEXITSTATUS(WaitForChild()), 0);
  ReadUntil("\x1b[2H", first);
  EXPECT_EQ(output_.find("DY", first), std::string::npos);
}

class BusyPseudoTerminalTest : public PseudoTerminalTest {
 protected:
  BusyPseudoTerminalTest() {
    childProgram_ = RunBusyChild;
    if (pipe(go_) == 0) g_go_read = go_[0];
  }
  ~BusyPseudoTerminalTest() override {
    close(go_[0]);
    close(go_[1]);
  }
  void Go() { ASSERT_EQ(write(go_[1], "g", 1), 1); }

  int go_[2] = {-1, -1};
};

TEST_F(BusyPseudoTerminalTest, ResizeWhileBusyRedrawsAtTheNextFrame) {
  ASSERT_TRUE(ReadUntil("READY"));
  size_t first = output_.size();
  ResizeTo(10, 3);
  Go();
  EXPECT_EQ(WEXITSTATUS(WaitForChild()), 0);
  ReadUntil("\x1b[3H", first);
  std::string after = output_.substr(first);
  EXPECT_NE(after.find("\x1b[2J"), std::string::npos) << testing::PrintToString(after);
  // Both rows drawn again at three columns, the rest clipped off.
  EXPECT_NE(after.find("REA"), std::string::npos);
  EXPECT_NE(after.find("DON"), std::string::npos);
  EXPECT_EQ(after.find("DY"), std::string::npos);
  EXPECT_EQ(after.find("DONE"), std::string::npos);
}

TEST_F(PseudoTerminalTest, SignalsRestoreTheTerminalAndStillEndTheProgram) {
  for (int sig : {SIGINT, SIGTERM, SIGUSR1, SIGPIPE}) {
    if (sig != SIGINT) {
      TearDown();
      output_.clear();
      reaped_ = false;
      SetUp();
    }
    SCOPED_TRACE(strsignal(sig));
    ASSERT_TRUE(ReadUntil("READY"));
    size_t drawn = output_.size();
    if (sig == SIGINT) {
      Type("\x03");  // Ctrl-C at the keyboard
    } else {
      kill(child_, sig);
    }
    int status = WaitForChild();
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), sig);
    EXPECT_TRUE(ReadUntil(kLeave, drawn)) << testing::PrintToString(output_.substr(drawn));
    EXPECT_EQ(Modes().c_lflag & (ICANON | ECHO), ICANON | ECHO);
  }
}

}  // namespace
}  // namespace bbs
