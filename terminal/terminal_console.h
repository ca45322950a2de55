// The console of a real terminal.
//
// Before the program takes over the screen, text goes out like a plain console program's: at
// the terminal's cursor, in the program's colours (light grey on black in the terminal's own
// colours), with CR LF line ends. From EnterGridMode on, the terminal is cleared and the grid is
// drawn at its top-left corner by differences (TerminalPainter), redrawn whole after a resize.
// CP437 bytes appear as their Unicode glyphs, so no control byte of the data reaches the
// terminal. The normal screen is used, not the alternate one, so that what the program leaves
// stays above the shell's prompt. Finish (or the destructor, or a signal that ends or stops the
// program) resets the colours, shows the cursor below the drawn screen and gives back the
// keyboard modes; after a stop the whole screen is drawn anew.
#ifndef TERMINAL_TERMINAL_CONSOLE_H_
#define TERMINAL_TERMINAL_CONSOLE_H_

#include <optional>
#include <string>

#include "screen/console.h"
#include "terminal/fd_input.h"
#include "terminal/terminal_painter.h"
#include "terminal/terminal_session.h"

namespace bbs {

class TerminalConsole : public Console {
 public:
  // Keys from in_fd, output to out_fd (normally standard input and output).
  TerminalConsole(int in_fd, int out_fd, KeyboardModes keyboard);
  ~TerminalConsole() override;

  void StreamText(std::string_view cp437, int fore, int back) override;
  void StreamLineEnd() override;
  void EnterGridMode() override;
  void Show(const ScreenGrid& grid, const CursorState& cursor) override;
  InputStatus WaitForInput(int timeout_ms) override;
  unsigned char ReadByte() override { return input_.Read(); }
  void Bell() override;
  void Sleep(int ms) override;
  void Finish(const ScreenGrid& grid, const CursorState& cursor) override;

  // Before the screen is taken over: while the terminal is smaller than the 80 by 25 screen,
  // says so (program_name needs 80x25, the terminal is COLUMNSxROWS) and waits until it is
  // large enough, or until Enter is pressed (the screen is then drawn clipped).
  void WaitForFullScreen(std::string_view program_name);

 private:
  void ClearAndRedraw();
  void AfterSignal();
  void Flush();
  void UpdateLeaveBytes();

  int outFd_;
  TerminalSession session_;
  FdInput input_;
  TerminalPainter painter_;
  std::optional<TerminalColors> streamColors_ = TerminalColors{};
  bool gridMode_ = false;
  bool finished_ = false;
  ScreenGrid lastGrid_;
  CursorState lastCursor_;
  std::string out_;
};

}  // namespace bbs

#endif  // TERMINAL_TERMINAL_CONSOLE_H_
