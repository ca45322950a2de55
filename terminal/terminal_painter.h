// Drawing the screen grid on a terminal by its differences.
//
// The painter keeps a copy of what the terminal shows and turns a grid into the bytes that bring
// the terminal from that to the grid: only changed cells are sent, blanks as spaces in their
// background (never erased, so they show on a terminal without back-colour-erase too), and
// colours are changed with the fewest SGR parameters. The grid stands at the
// terminal's top-left corner, clipped to a smaller terminal. Cells look alike when they show the
// same glyph in the same colours; two blanks look alike when their backgrounds match.
#ifndef TERMINAL_TERMINAL_PAINTER_H_
#define TERMINAL_TERMINAL_PAINTER_H_

#include <array>
#include <optional>
#include <string>

#include "screen/screen_grid.h"

namespace bbs {

// A colour the terminal chooses itself (its default foreground or background).
constexpr int kTerminalDefault = -1;

// The colours a terminal writes in: a text-mode foreground 0 to 15 or kTerminalDefault, a
// background 0 to 7 or kTerminalDefault, and blinking.
struct TerminalColors {
  int fore = kTerminalDefault;
  int back = kTerminalDefault;
  bool blink = false;
  bool operator==(const TerminalColors&) const = default;
};

// The colours of a grid cell: foreground 16 to 31 is 0 to 15 blinking.
TerminalColors CellColors(const Cell& cell);

// Appends the SGR sequence that changes the terminal from current (nullopt: unknown) to wanted,
// and records wanted as current. Text-mode colours 0-7 (black, blue, green, cyan, red, magenta,
// brown, grey) become the ANSI colours 0, 4, 2, 6, 1, 5, 3, 7: foreground SGR 30-37, the bright
// ones 90-97, background 40-47, blinking 5.
void ChangeColors(std::optional<TerminalColors>& current, const TerminalColors& wanted,
                  std::string& out);

class TerminalPainter {
 public:
  // The terminal, rows by columns, has just been cleared in its default colours with the cursor
  // at the top-left corner and the colours reset; whether the cursor shows is not known.
  void Cleared(int rows, int columns);

  // Appends the bytes that make the terminal show grid and cursor.
  void Paint(const ScreenGrid& grid, const CursorState& cursor, std::string& out);

  // The bytes that hand the terminal back after the program: colours reset, the cursor shown at
  // column 1 of the first row that leaves every drawn cell above it and is not above the
  // cursor's row (the next row when the cursor stands after text), scrolling when that row is
  // below the terminal.
  std::string LeaveBytes(const ScreenGrid& grid, const CursorState& cursor) const;

  int rows() const { return rows_; }
  int columns() const { return columns_; }

 private:
  void MoveTo(int row, int column, std::string& out);
  void PaintRow(const ScreenGrid& grid, int row, std::string& out);
  // True when the cell shows the same if written in the current colours, as one byte.
  bool WritableAsIs(const Cell& cell) const;
  Cell& shown(int row, int column) { return shown_[(row - 1) * kScreenColumns + (column - 1)]; }

  int terminalRows_ = kScreenRows;
  int terminalColumns_ = kScreenColumns;
  int rows_ = kScreenRows;        // the grid rows that fit on the terminal
  int columns_ = kScreenColumns;  // the grid columns that fit
  std::array<Cell, kScreenRows * kScreenColumns> shown_{};
  std::optional<TerminalColors> colors_;
  int cursorRow_ = 0;  // where the terminal's cursor stands; 0 when not known
  int cursorColumn_ = 0;
  std::optional<bool> cursorVisible_;
};

}  // namespace bbs

#endif  // TERMINAL_TERMINAL_PAINTER_H_
