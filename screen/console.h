// The display and keyboard behind a TextScreen.
//
// A Console is one of: a real terminal (raw keys, UTF-8 glyphs, colours, only changed cells
// redrawn), a pipe (no escape sequence ever; the final screen dumped as text at the end), or a
// scripted console in tests (keys from a script, nothing shown). The TextScreen owns the grid and
// all screen semantics; a Console only shows it and hands over input bytes.
#ifndef SCREEN_CONSOLE_H_
#define SCREEN_CONSOLE_H_

#include <string_view>

#include "screen/screen_grid.h"

namespace bbs {

enum class InputStatus { Ready, Timeout, End };

class Console {
 public:
  virtual ~Console() = default;

  // Plain-console output before the program takes over the screen: CP437 text in its colours
  // at the terminal's own cursor, and line ends.
  virtual void StreamText(std::string_view cp437, int fore, int back) = 0;
  virtual void StreamLineEnd() = 0;

  // The program has taken over the screen: from now on Show draws the grid.
  virtual void EnterGridMode() = 0;
  virtual void Show(const ScreenGrid& grid, const CursorState& cursor) = 0;

  // Waits up to timeout_ms (negative: without limit) for an input byte.
  virtual InputStatus WaitForInput(int timeout_ms) = 0;
  // The next input byte; only after WaitForInput said Ready.
  virtual unsigned char ReadByte() = 0;

  virtual void Bell() = 0;
  virtual void Sleep(int ms) = 0;

  // False when the screen reaches its reader as plain text without colours (a pipe, a file):
  // what a program says by colour alone is lost there.
  virtual bool ShowsColors() const { return true; }

  // The program ends: a terminal gets its modes, cursor and colours back; a pipe gets the
  // final screen as text.
  virtual void Finish(const ScreenGrid& grid, const CursorState& cursor) = 0;
};

}  // namespace bbs

#endif  // SCREEN_CONSOLE_H_
