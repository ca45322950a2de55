#include "terminal/terminal_console.h"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "text/cp437.h"

namespace bbs {
namespace {

constexpr std::string_view kResetAndClear = "\x1b[0m\x1b[H\x1b[2J";

// The terminal's size; the full screen when it cannot tell.
void TerminalSize(int fd, int& rows, int& columns) {
  winsize size{};
  if (ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
    rows = size.ws_row;
    columns = size.ws_col;
  } else {
    rows = kScreenRows;
    columns = kScreenColumns;
  }
}

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && errno == EAGAIN) {
      pollfd fds{fd, POLLOUT, 0};
      poll(&fds, 1, 1000);
    } else {
      return;  // a terminal that is gone takes no more output
    }
  }
}

}  // namespace

TerminalConsole::TerminalConsole(int in_fd, int out_fd, KeyboardModes keyboard)
    : outFd_(out_fd), session_(in_fd, out_fd, keyboard, /*watch_resize=*/true), input_(in_fd) {
  // Killed before the screen is taken over, the terminal only needs its colours back.
  session_.SetLeaveBytes("\x1b[0m");
}

TerminalConsole::~TerminalConsole() {
  // An escaped exception or an early return: the terminal is given back all the same.
  if (!finished_) Finish(lastGrid_, lastCursor_);
}

void TerminalConsole::Flush() {
  WriteAll(outFd_, out_);
  out_.clear();
}

void TerminalConsole::StreamText(std::string_view cp437, int fore, int back) {
  // Light grey on black is what a plain console writes in: the terminal's own colours.
  TerminalColors colors =
      CellColors(Cell{' ', static_cast<uint8_t>(fore), static_cast<uint8_t>(back)});
  if (colors.fore == 7) colors.fore = kTerminalDefault;
  if (colors.back == 0) colors.back = kTerminalDefault;
  ChangeColors(streamColors_, colors, out_);
  for (char ch : cp437) AppendUtf8(Cp437Glyph(static_cast<uint8_t>(ch)), out_);
  Flush();
}

void TerminalConsole::StreamLineEnd() {
  // Back to the terminal's colours first, so that a scroll does not paint the new line.
  ChangeColors(streamColors_, TerminalColors{}, out_);
  out_ += "\r\n";
  Flush();
}

void TerminalConsole::EnterGridMode() {
  gridMode_ = true;
  ClearAndRedraw();
}

void TerminalConsole::ClearAndRedraw() {
  int rows, columns;
  TerminalSize(outFd_, rows, columns);
  out_ += kResetAndClear;
  painter_.Cleared(rows, columns);
  painter_.Paint(lastGrid_, lastCursor_, out_);
  UpdateLeaveBytes();
  Flush();
}

void TerminalConsole::Show(const ScreenGrid& grid, const CursorState& cursor) {
  lastGrid_ = grid;
  lastCursor_ = cursor;
  if (!gridMode_) return;
  // A program that draws without ever waiting for a key, like the generator, still sees a
  // resize: the next frame is drawn anew at the new size.
  if (TerminalSession::TakeResize()) {
    ClearAndRedraw();
    return;
  }
  painter_.Paint(grid, cursor, out_);
  // The leave bytes are ready before the screen they belong to can be seen.
  UpdateLeaveBytes();
  Flush();
}

void TerminalConsole::UpdateLeaveBytes() {
  session_.SetLeaveBytes(painter_.LeaveBytes(lastGrid_, lastCursor_));
}

void TerminalConsole::AfterSignal() {
  // Only a resize comes through during a wait; the screen is drawn anew at its new size.
  if (TerminalSession::TakeResize() && gridMode_ && !finished_) ClearAndRedraw();
}

void TerminalConsole::WaitForFullScreen(std::string_view program_name) {
  // How often the size is looked at again while nothing is typed.
  constexpr int kRecheckMs = 100;
  int shown_rows = 0, shown_columns = 0;
  for (;;) {
    int rows, columns;
    TerminalSize(outFd_, rows, columns);
    if (rows >= kScreenRows && columns >= kScreenColumns) break;
    if (rows != shown_rows || columns != shown_columns) {
      shown_rows = rows;
      shown_columns = columns;
      out_ += std::string(program_name) + " needs a terminal of 80x25; this one is " +
              std::to_string(columns) + "x" + std::to_string(rows) +
              ". Enlarge it, or press Enter to go on.\r\n";
      Flush();
    }
    InputStatus status = input_.Wait(kRecheckMs, session_.waitMask());
    if (status == InputStatus::End) break;
    if (status != InputStatus::Ready) continue;
    unsigned char key = input_.Read();
    if (key == '\r' || key == '\n') break;
  }
  // The size it has now is the one the screen is drawn at.
  TerminalSession::TakeResize();
}

InputStatus TerminalConsole::WaitForInput(int timeout_ms) {
  Flush();
  return input_.Wait(timeout_ms, session_.waitMask(), [this] { AfterSignal(); });
}

void TerminalConsole::Bell() {
  out_ += '\a';
  Flush();
}

void TerminalConsole::Sleep(int ms) {
  Flush();
  SleepFor(ms, session_.waitMask(), [this] { AfterSignal(); });
}

void TerminalConsole::Finish(const ScreenGrid& grid, const CursorState& cursor) {
  if (finished_) return;
  finished_ = true;
  if (gridMode_) {
    lastGrid_ = grid;
    lastCursor_ = cursor;
    if (TerminalSession::TakeResize()) {
      ClearAndRedraw();
    } else {
      painter_.Paint(grid, cursor, out_);
    }
    out_ += painter_.LeaveBytes(grid, cursor);
  } else {
    ChangeColors(streamColors_, TerminalColors{}, out_);
  }
  // From here a signal only has the modes to restore: the leave bytes are on their way.
  session_.SetLeaveBytes("");
  Flush();
  session_.End();
}

}  // namespace bbs
