/*
 * Keeps the text screen's state (cursor, colours, scroll window, cells) and passes it to a
 * Console. Printing writes to the grid in both modes; until the screen is taken over the same text
 * is also streamed, and afterwards only Present shows it. Drawing marks the grid dirty, long runs
 * of output are shown at intervals, and the methods that wait or sound a bell present first so
 * that the user sees the current screen.
 */
#include "screen/text_screen.h"

#include <algorithm>

#include "host/run_error.h"

namespace bbs {
namespace {

// How often a long run of drawing is pushed to the console while nothing waits for a key.
constexpr auto kPresentInterval = std::chrono::milliseconds(40);

// Called before a method changes anything, so a refused call leaves the screen as it was.
void Require(bool condition) {
  if (!condition) throw RunError(ErrorCode::IllegalFunctionCall);
}

}  // namespace

TextScreen::TextScreen(Console& console) : console_(console), keys_(console) {}

void TextScreen::TakeOverScreen() {
  if (gridMode_) return;
  gridMode_ = true;
  console_.EnterGridMode();
  // Text streamed earlier is already in the grid, so the next Present has to draw it.
  dirty_ = true;
}

// Unlike ClearScreen, this also opens the scroll window to all 25 rows. The colours stay and fill
// the blank cells.
void TextScreen::SetTextMode() {
  TakeOverScreen();
  grid_.Fill(Cell{' ', static_cast<uint8_t>(fore_), static_cast<uint8_t>(back_)});
  row_ = column_ = 1;
  wrapPending_ = false;
  scrollTop_ = 1;
  scrollBottom_ = kScreenRows;
  dirty_ = true;
}

void TextScreen::SetColor(std::optional<int> fore, std::optional<int> back) {
  if (fore) Require(*fore >= 0 && *fore <= 31);
  if (back) Require(*back >= 0 && *back <= 7);
  if (fore) fore_ = *fore;
  if (back) back_ = *back;
}

// Goes through the overload for numbers and so keeps its ranges: Blinking(Color::Red) is 20,
// accepted as a foreground and refused as a background.
void TextScreen::SetColor(std::optional<Color> fore, std::optional<Color> back) {
  auto number = [](std::optional<Color> color) -> std::optional<int> {
    if (!color) return std::nullopt;
    return ColorNumber(*color);
  };
  SetColor(number(fore), number(back));
}

void TextScreen::Locate(std::optional<int> row, std::optional<int> column) {
  if (row) Require(*row >= 1 && *row <= kScreenRows);
  if (column) Require(*column >= 1 && *column <= kScreenColumns);
  TakeOverScreen();
  if (row) row_ = *row;
  if (column) column_ = *column;
  // Without this, text printed after a full row would start on the next line instead of at the
  // cell just set.
  wrapPending_ = false;
  dirty_ = true;
}

void TextScreen::SetCursor(bool visible, int first_line, int last_line) {
  Require(first_line >= 0 && first_line <= 31 && last_line >= 0 && last_line <= 31);
  cursorVisible_ = visible;
  dirty_ = true;
}

void TextScreen::ScrollBand() {
  // Runs from the top down so that each row is copied before it is overwritten. For a window of
  // rows 5 to 7, row 6 goes to 5, row 7 to 6, and row 7 is blanked; a window of one row is only
  // blanked.
  for (int r = scrollTop_; r < scrollBottom_; ++r)
    for (int c = 1; c <= kScreenColumns; ++c) grid_.at(r, c) = grid_.at(r + 1, c);
  for (int c = 1; c <= kScreenColumns; ++c)
    grid_.at(scrollBottom_, c) =
        Cell{' ', static_cast<uint8_t>(fore_), static_cast<uint8_t>(back_)};
}

void TextScreen::NewLine() {
  wrapPending_ = false;
  column_ = 1;
  // Only the window's last row scrolls. With a window of rows 1 to 20, a cursor on row 25 stays
  // there and goes back to column 1.
  if (row_ == scrollBottom_) {
    ScrollBand();
  } else if (row_ < kScreenRows) {
    ++row_;
  }
}

void TextScreen::PutChar(unsigned char ch) {
  if (wrapPending_) NewLine();
  grid_.at(row_, column_) = Cell{ch, static_cast<uint8_t>(fore_), static_cast<uint8_t>(back_)};
  if (column_ == kScreenColumns) {
    // The line break waits for the next character, so filling column 80 of the last row does not
    // scroll by itself.
    wrapPending_ = true;
  } else {
    ++column_;
  }
}

void TextScreen::Print(std::string_view text, bool end_line) {
  if (!text.empty()) {
    if (wrapPending_) {
      // Text that does not fit in the rest of the row moves to a new line whole: at column 71, 10
      // characters fit (70 + 10 = 80) and 11 do not. Text starting in column 1 stays there and
      // wraps in PutChar.
      NewLine();
    } else if (column_ != 1 && column_ - 1 + static_cast<int>(text.size()) > kScreenColumns) {
      NewLine();
    }
    for (char ch : text) PutChar(static_cast<unsigned char>(ch));
  }
  // NewLine also clears a pending wrap, so 80 characters with a line end take one row, not two.
  if (end_line) NewLine();
  if (!gridMode_) {
    if (!text.empty()) console_.StreamText(text, fore_, back_);
    if (end_line) console_.StreamLineEnd();
  }
  dirty_ = true;
  PresentIfDue();
}

void TextScreen::PrintSpaces(int count) {
  Require(count >= 0);
  // Spaces skip the fit check of Print: 10 from column 75 fill columns 75 to 80 and then 1 to 4 of
  // the next row.
  for (int i = 0; i < count; ++i) PutChar(' ');
  if (!gridMode_ && count > 0) console_.StreamText(std::string(count, ' '), fore_, back_);
  dirty_ = true;
  PresentIfDue();
}

void TextScreen::ClearScreen() {
  TakeOverScreen();
  grid_.Fill(Cell{' ', static_cast<uint8_t>(fore_), static_cast<uint8_t>(back_)});
  row_ = column_ = 1;
  wrapPending_ = false;
  dirty_ = true;
}

void TextScreen::SetScrollWindow(int top, int bottom) {
  Require(top >= 1 && bottom <= kScreenRows && top <= bottom);
  TakeOverScreen();
  scrollTop_ = top;
  scrollBottom_ = bottom;
}

int TextScreen::ReadCell(int row, int column) {
  Require(row >= 1 && row <= kScreenRows && column >= 1 && column <= kScreenColumns);
  TakeOverScreen();
  return grid_.at(row, column).ch;
}

std::optional<std::string> TextScreen::WaitKey() {
  Present();
  // Input can arrive without giving a key, such as a dropped sequence, so each wait is followed by
  // another poll. The end is checked only after the poll came up empty.
  for (;;) {
    std::string key = keys_.Poll();
    if (!key.empty()) return key;
    if (keys_.Ended()) return std::nullopt;
    console_.WaitForInput(-1);
  }
}

void TextScreen::Pause(int seconds) {
  Require(seconds >= 0);
  Present();
  // A key already read ahead by the decoder is a key waiting: no pause then.
  constexpr int kLongestWait = 2'000'000;  // seconds; beyond it the milliseconds overflow
  // The input that ends the pause is not read here and stays for the next WaitKey. The cap gives
  // 2,000,000,000 ms, just within a 32-bit int.
  if (!keys_.HasPending()) console_.WaitForInput(std::min(seconds, kLongestWait) * 1000);
}

void TextScreen::Beep() {
  Present();
  console_.Bell();
}

// Bell takes no pitch, so the frequency is only checked; the sleep keeps the tone's length.
void TextScreen::Tone(int frequency, int duration_ms) {
  Require(frequency >= 37 && frequency <= 32767 && duration_ms >= 0);
  Present();
  console_.Bell();
  console_.Sleep(duration_ms);
}

void TextScreen::Present() {
  if (!gridMode_ || !dirty_) return;
  console_.Show(grid_, CursorState{row_, column_, cursorVisible_});
  dirty_ = false;
  lastPresent_ = std::chrono::steady_clock::now();
}

void TextScreen::PresentIfDue() {
  // Drawing held back here stays dirty until a later Present, at the latest the one that begins
  // WaitKey.
  if (gridMode_ && std::chrono::steady_clock::now() - lastPresent_ > kPresentInterval) Present();
}

void TextScreen::Finish() { console_.Finish(grid_, CursorState{row_, column_, cursorVisible_}); }

}  // namespace bbs
