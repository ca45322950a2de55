#include "terminal/terminal_painter.h"

#include <algorithm>

#include "text/cp437.h"

namespace bbs {
namespace {

// What the terminal shows right after a clear: a blank in its own background. No grid cell has
// this background, so every grid cell is drawn once after a clear.
constexpr uint8_t kClearedBack = 0xFF;

// Up to this many unchanged cells are written again rather than stepped over.
constexpr int kRewriteGapMax = 3;

constexpr int kAnsiOrder[8] = {0, 4, 2, 6, 1, 5, 3, 7};

bool IsBlank(const Cell& cell) { return cell.ch == ' ' || cell.ch == 0; }

bool LooksAlike(const Cell& shown, const Cell& wanted) {
  if (IsBlank(shown) && IsBlank(wanted)) return shown.back == wanted.back;
  return shown == wanted;
}

void AppendNumber(int n, std::string& out) { out += std::to_string(n); }

// The glyphs of the control range are pictographs that some terminals draw wider than one
// cell; the cursor is placed afresh after them.
bool MayBeWide(uint8_t ch) { return ch < 0x20 || ch == 0x7F; }

}  // namespace

TerminalColors CellColors(const Cell& cell) {
  return TerminalColors{cell.fore & 15, cell.back & 7, cell.fore >= 16};
}

void ChangeColors(std::optional<TerminalColors>& current, const TerminalColors& wanted,
                  std::string& out) {
  if (current && *current == wanted) return;
  std::string params;
  auto add = [&params](int n) {
    if (!params.empty()) params += ';';
    AppendNumber(n, params);
  };
  auto fore_code = [](int fore) {
    if (fore == kTerminalDefault) return 39;
    return (fore < 8 ? 30 : 90) + kAnsiOrder[fore & 7];
  };
  auto back_code = [](int back) { return back == kTerminalDefault ? 49 : 40 + kAnsiOrder[back]; };
  bool reset = !current || wanted == TerminalColors{};
  if (!reset) {
    if (current->blink != wanted.blink) add(wanted.blink ? 5 : 25);
    if (current->fore != wanted.fore) add(fore_code(wanted.fore));
    if (current->back != wanted.back) add(back_code(wanted.back));
  } else {
    add(0);
    if (wanted.blink) add(5);
    if (wanted.fore != kTerminalDefault) add(fore_code(wanted.fore));
    if (wanted.back != kTerminalDefault) add(back_code(wanted.back));
  }
  out += "\x1b[";
  out += params;
  out += 'm';
  current = wanted;
}

void TerminalPainter::Cleared(int rows, int columns) {
  terminalRows_ = rows;
  terminalColumns_ = columns;
  rows_ = std::min(rows, kScreenRows);
  columns_ = std::min(columns, kScreenColumns);
  shown_.fill(Cell{' ', 7, kClearedBack});
  colors_ = TerminalColors{};
  cursorRow_ = cursorColumn_ = 1;
  // After a stop the shell may have shown the cursor: it is set again at the next Paint.
  cursorVisible_.reset();
}

void TerminalPainter::MoveTo(int row, int column, std::string& out) {
  if (cursorRow_ == row && cursorColumn_ == column) return;
  if (cursorRow_ == row && cursorColumn_ > 0 && column > cursorColumn_) {
    out += "\x1b[";
    if (column - cursorColumn_ > 1) AppendNumber(column - cursorColumn_, out);
    out += 'C';
  } else {
    out += "\x1b[";
    if (row > 1 || column > 1) AppendNumber(row, out);
    if (column > 1) {
      out += ';';
      AppendNumber(column, out);
    }
    out += 'H';
  }
  cursorRow_ = row;
  cursorColumn_ = column;
}

bool TerminalPainter::WritableAsIs(const Cell& cell) const {
  if (!colors_) return false;
  if (IsBlank(cell)) return colors_->back == (cell.back & 7);
  return cell.ch > 0x20 && cell.ch < 0x7F && CellColors(cell) == *colors_;
}

void TerminalPainter::PaintRow(const ScreenGrid& grid, int row, std::string& out) {
  int column = 1;
  while (column <= columns_) {
    const Cell& wanted = grid.at(row, column);
    if (LooksAlike(shown(row, column), wanted)) {
      int gap_end = column + 1;
      while (gap_end <= columns_ && LooksAlike(shown(row, gap_end), grid.at(row, gap_end)))
        ++gap_end;
      // A few unchanged cells before a changed one are cheaper written again than skipped.
      bool rewrite = gap_end <= columns_ && gap_end - column <= kRewriteGapMax &&
                     cursorRow_ == row && cursorColumn_ == column;
      for (int c = column; rewrite && c < gap_end; ++c) rewrite = WritableAsIs(grid.at(row, c));
      if (rewrite) {
        for (int c = column; c < gap_end; ++c)
          out += static_cast<char>(grid.at(row, c).ch == 0 ? ' ' : grid.at(row, c).ch);
        cursorColumn_ = gap_end;
      }
      column = gap_end;
      continue;
    }
    // A blank is written as a space, never erased: a terminal without back-colour-erase (tmux,
    // screen) erases in its own background, and a coloured run would show as a hole.
    MoveTo(row, column, out);
    TerminalColors colors = CellColors(wanted);
    if (IsBlank(wanted) && colors_) {
      colors.fore = colors_->fore;
      colors.blink = colors_->blink;
    }
    ChangeColors(colors_, colors, out);
    AppendUtf8(Cp437Glyph(wanted.ch), out);
    shown(row, column) = wanted;
    // Writing the terminal's last column leaves its cursor waiting to wrap: placed afresh then.
    bool lost = column == terminalColumns_ || MayBeWide(wanted.ch);
    cursorColumn_ = lost ? 0 : column + 1;
    if (lost) cursorRow_ = 0;
    ++column;
  }
}

void TerminalPainter::Paint(const ScreenGrid& grid, const CursorState& cursor, std::string& out) {
  if (!cursor.visible && cursorVisible_ != false) {
    out += "\x1b[?25l";
    cursorVisible_ = false;
  }
  for (int row = 1; row <= rows_; ++row) PaintRow(grid, row, out);
  if (cursor.visible) {
    MoveTo(std::clamp(cursor.row, 1, rows_), std::clamp(cursor.column, 1, columns_), out);
    if (cursorVisible_ != true) {
      out += "\x1b[?25h";
      cursorVisible_ = true;
    }
  }
}

std::string TerminalPainter::LeaveBytes(const ScreenGrid& grid, const CursorState& cursor) const {
  int row = cursor.row + (cursor.column > 1 ? 1 : 0);
  for (int r = kScreenRows; r >= row; --r) {
    bool drawn = false;
    for (int c = 1; c <= kScreenColumns && !drawn; ++c) {
      const Cell& cell = grid.at(r, c);
      drawn = !IsBlank(cell) || cell.back != 0;
    }
    if (drawn) {
      row = r + 1;
      break;
    }
  }
  row = std::min(row, rows_ + 1);
  std::string out = "\x1b[0m\x1b[?25h\x1b[";
  AppendNumber(std::min(row, terminalRows_), out);
  out += 'H';
  if (row > terminalRows_) out += "\r\n";
  return out;
}

}  // namespace bbs
