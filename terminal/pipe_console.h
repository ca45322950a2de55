// The console when standard output is not a terminal (a pipe or a file).
//
// No escape sequence is ever written and nothing is shown while the program runs; when it ends,
// the final screen goes out as UTF-8 text, one line a row, trailing blanks removed, up to the
// last row that holds a character. Keys are the bytes of the input as they come; when the input
// is a terminal after all and the program reads keys, it is put in raw mode like a terminal
// console's keyboard. At the end of the input every wait reports InputStatus::End at once.
// Sounds make no noise. A final screen that cannot be written out is remembered (writeError).
#ifndef TERMINAL_PIPE_CONSOLE_H_
#define TERMINAL_PIPE_CONSOLE_H_

#include "screen/console.h"
#include "terminal/fd_input.h"
#include "terminal/terminal_session.h"

namespace bbs {

class PipeConsole : public Console {
 public:
  PipeConsole(int in_fd, int out_fd, KeyboardModes keyboard);

  // The plain console's text is on the grid, and the grid is written at the end.
  void StreamText(std::string_view, int, int) override {}
  void StreamLineEnd() override {}
  void EnterGridMode() override {}
  void Show(const ScreenGrid&, const CursorState&) override {}
  InputStatus WaitForInput(int timeout_ms) override { return input_.Wait(timeout_ms); }
  unsigned char ReadByte() override { return input_.Read(); }
  void Bell() override {}
  void Sleep(int ms) override { SleepFor(ms); }
  bool ShowsColors() const override { return false; }
  void Finish(const ScreenGrid& grid, const CursorState& cursor) override;

  // After Finish: 0 when the whole final screen was written, otherwise the errno of the failure.
  int writeError() const { return writeError_; }

 private:
  int outFd_;
  TerminalSession session_;
  FdInput input_;
  bool finished_ = false;
  int writeError_ = 0;
};

}  // namespace bbs

#endif  // TERMINAL_PIPE_CONSOLE_H_
