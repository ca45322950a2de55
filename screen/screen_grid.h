// The 80 by 25 text screen as cells.
//
// Whatever a program draws lands here first; the console backends only ever show this grid, and
// tests read it back cell by cell. A cell holds a CP437 byte and its colours: a foreground 0 to 31
// (16 to 31 are 0 to 15 blinking) and a background 0 to 7, in text-mode colour order.
#ifndef SCREEN_SCREEN_GRID_H_
#define SCREEN_SCREEN_GRID_H_

#include <array>
#include <cstdint>
#include <string>

namespace bbs {

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;

struct Cell {
  uint8_t ch = ' ';
  uint8_t fore = 7;
  uint8_t back = 0;
  bool operator==(const Cell&) const = default;
};

class ScreenGrid {
 public:
  // Rows 1 to 25, columns 1 to 80; callers keep to the range.
  Cell& at(int row, int column) { return cells_[(row - 1) * kScreenColumns + (column - 1)]; }
  const Cell& at(int row, int column) const {
    return cells_[(row - 1) * kScreenColumns + (column - 1)];
  }

  void Fill(Cell cell) { cells_.fill(cell); }

  // The characters of one row, CP437, trailing blanks kept.
  std::string RowText(int row) const;

  // The whole screen as UTF-8 text: one line a row, trailing blanks removed, from row 1 to the
  // last row that holds a non-blank character.
  std::string ToUtf8Text() const;

 private:
  std::array<Cell, kScreenRows * kScreenColumns> cells_{};
};

// Where the text cursor stands and whether it shows.
struct CursorState {
  int row = 1;
  int column = 1;
  bool visible = true;
};

}  // namespace bbs

#endif  // SCREEN_SCREEN_GRID_H_
