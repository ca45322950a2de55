// The text screen services: screen, keyboard and sound. The environment and the command line
// come to a program apart from its screen (ProgramContext).
//
// TextScreen keeps the 80 by 25 grid, the cursor, the current colours and the scroll window, and
// implements every drawing rule on the grid itself, so that ReadCell reads back what was drawn and
// tests can inspect any cell. A Console shows the grid and supplies key bytes.
//
// Until the first operation that places the cursor or reads the screen (SetTextMode, ClearScreen,
// Locate, ReadCell, SetScrollWindow) printed text is also streamed to the console like a plain
// console program's output; from that operation on the console shows the grid.
//
// Values out of range raise RunError(IllegalFunctionCall).
#ifndef SCREEN_TEXT_SCREEN_H_
#define SCREEN_TEXT_SCREEN_H_

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "screen/console.h"
#include "screen/key_decoder.h"
#include "screen/palette.h"
#include "screen/screen_grid.h"

namespace bbs {

class TextScreen {
 public:
  explicit TextScreen(Console& console);

  void SetTextMode();
  // Colours by number: a foreground 0 to 31 (16 and above blinking), a background 0 to 7, as
  // BRAVIK.CFG and the colour picker hold them; none keeps the current one.
  void SetColor(std::optional<int> fore, std::optional<int> back);
  // The same by name; a background must be one of the first eight colours.
  void SetColor(std::optional<Color> fore, std::optional<Color> back);
  void Locate(std::optional<int> row, std::optional<int> column);
  void SetCursor(bool visible, int first_line, int last_line);

  // Writes CP437 text at the cursor. A text that does not fit in the rest of the row starts on
  // the next row unless the cursor is in column 1; a longer text wraps; end_line moves to column 1
  // of the next row. A text ending exactly at column 80 leaves the move pending: the next
  // character or line end makes it, once. Moving past the last row of the scroll window scrolls
  // the window's band up one row.
  void Print(std::string_view text, bool end_line);
  void PrintSpaces(int count);
  void ClearScreen();
  void SetScrollWindow(int top, int bottom);
  int ReadCell(int row, int column);

  // Waits for a key (one character, or "\0" and a scan code); none once the keyboard input has
  // ended (a pipe at its end), when no key will ever come. What that means is the program's to
  // decide.
  std::optional<std::string> WaitKey();
  // Waits the seconds or until a key is pressed; the key stays waiting.
  void Pause(int seconds);
  void Beep();
  void Tone(int frequency, int duration_ms);

  // Shows the grid on the console now.
  void Present();
  // The program ends: the console restores the terminal or dumps the screen.
  void Finish();

  const ScreenGrid& grid() const { return grid_; }
  // False when the screen ends up as plain text, its colours lost (Console::ShowsColors).
  bool showsColors() const { return console_.ShowsColors(); }
  int cursorRow() const { return row_; }
  int cursorColumn() const { return column_; }
  bool cursorVisible() const { return cursorVisible_; }
  int fore() const { return fore_; }
  int back() const { return back_; }
  int scrollTop() const { return scrollTop_; }
  int scrollBottom() const { return scrollBottom_; }

 private:
  void TakeOverScreen();
  void PutChar(unsigned char ch);
  void NewLine();
  void ScrollBand();
  void PresentIfDue();

  Console& console_;
  KeyDecoder keys_;
  ScreenGrid grid_;
  int row_ = 1;
  int column_ = 1;
  bool wrapPending_ = false;
  int fore_ = 7;
  int back_ = 0;
  int scrollTop_ = 1;
  int scrollBottom_ = kScreenRows;
  bool cursorVisible_ = true;
  bool gridMode_ = false;
  bool dirty_ = false;
  std::chrono::steady_clock::time_point lastPresent_{};
};

}  // namespace bbs

#endif  // SCREEN_TEXT_SCREEN_H_
