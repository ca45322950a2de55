// A small terminal for tests: it applies the bytes a console writes (UTF-8 glyphs, CR, LF, BEL,
// and the few sequences the terminal console uses: cursor placement and steps, erasing, SGR
// colours and blinking, cursor shown or hidden) and records anything else as a fault, so that
// tests can compare what a real terminal would show with the grid.
#ifndef TEXTSCREEN_TERMINAL_EMULATOR_TEST_SUPPORT_H_
#define TEXTSCREEN_TERMINAL_EMULATOR_TEST_SUPPORT_H_

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "textscreen/cp437.h"
#include "textscreen/screen_grid.h"
#include "textscreen/terminal_painter.h"

namespace bbs::testing_support {

struct EmulatedCell {
  char32_t glyph = U' ';
  TerminalColours colours;
};

// Feed sends each byte to a control action, Escape or Glyph, which change the cells, the cursor
// and the current colours. Nothing is carried over between calls except that state, so a sequence
// or a UTF-8 character must arrive whole in one Feed. Rows and columns count from 1. Tests should
// look at faults() as well as the cells, since unknown input is recorded there and otherwise
// mostly skipped.
class TerminalEmulator {
 public:
  TerminalEmulator(int rows = kScreenRows, int columns = kScreenColumns)
      : rows_(rows), columns_(columns), cells_(rows * columns) {}

  void Feed(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size();) {
      unsigned char b = static_cast<unsigned char>(bytes[i]);
      if (b == 0x1b) {
        i = Escape(bytes, i);
      } else if (b == '\r') {
        column_ = 1, pending_wrap_ = false, ++i;
      } else if (b == '\n') {
        LineFeed(), ++i;
      } else if (b == '\a') {
        ++bells_, ++i;
      } else if (b < 0x20 || b == 0x7f) {
        faults_.push_back("control byte " + std::to_string(b)), ++i;
      } else {
        i = Glyph(bytes, i);
      }
    }
  }

  // Row and column must lie within the terminal. With 80 columns, row 2, column 3 is index 82.
  const EmulatedCell& at(int row, int column) const {
    return cells_[(row - 1) * columns_ + (column - 1)];
  }
  int cursor_row() const { return row_; }
  int cursor_column() const { return column_; }
  bool cursor_visible() const { return cursor_visible_; }
  int bells() const { return bells_; }
  int clears() const { return clears_; }
  const std::vector<std::string>& faults() const { return faults_; }
  const TerminalColours& colours() const { return colours_; }

  // The differences between what this terminal shows and the grid, over the part that fits;
  // blanks compare by their background only.
  std::vector<std::string> DifferencesFrom(const ScreenGrid& grid) const {
    std::vector<std::string> out;
    for (int r = 1; r <= std::min(rows_, kScreenRows); ++r) {
      for (int c = 1; c <= std::min(columns_, kScreenColumns); ++c) {
        const Cell& want = grid.at(r, c);
        const EmulatedCell& got = at(r, c);
        // The grid holds code page 437 bytes and this terminal holds Unicode, so the wanted cell
        // is converted before comparing.
        char32_t glyph = Cp437Glyph(want.ch);
        TerminalColours colours = CellColours(want);
        bool same = got.glyph == glyph && got.colours.back == colours.back &&
                    (glyph == U' ' || got.colours == colours);
        if (!same) out.push_back("cell " + std::to_string(r) + "," + std::to_string(c));
      }
    }
    return out;
  }

 private:
  // Takes the index of the ESC and returns that of the first byte not used up. "ESC[2;5H" reaches
  // Sequence as "2;5" and 'H'. After a lone ESC only the ESC is skipped, and the next byte is read
  // as ordinary input.
  size_t Escape(std::string_view bytes, size_t i) {
    if (i + 1 >= bytes.size() || bytes[i + 1] != '[') {
      faults_.push_back("lone ESC");
      return i + 1;
    }
    size_t j = i + 2;
    std::string params;
    while (j < bytes.size() && bytes[j] >= 0x20 && bytes[j] <= 0x3f) params += bytes[j++];
    if (j >= bytes.size()) {
      faults_.push_back("cut-off sequence");
      return j;
    }
    Sequence(params, bytes[j]);
    return j + 1;
  }

  // "2;5" gives {2, 5}, ";7" gives {0, 7} and an empty string gives {0}, so the result has at
  // least one element. The caller lets only digits and semicolons through.
  static std::vector<int> Numbers(const std::string& params) {
    std::vector<int> out{0};
    for (char ch : params) {
      if (ch == ';') {
        out.push_back(0);
      } else {
        out.back() = out.back() * 10 + (ch - '0');
      }
    }
    return out;
  }

  void Sequence(const std::string& params, char final_byte) {
    if (params == "?25" && (final_byte == 'h' || final_byte == 'l')) {
      cursor_visible_ = final_byte == 'h';
      return;
    }
    if (params.find_first_not_of("0123456789;") != std::string::npos) {
      faults_.push_back("sequence " + params + final_byte);
      return;
    }
    std::vector<int> n = Numbers(params);
    // A missing or zero parameter means the fallback: a bare 'H' goes to row 1, column 1.
    auto arg = [&](size_t k, int fallback) { return k < n.size() && n[k] != 0 ? n[k] : fallback; };
    switch (final_byte) {
      case 'H':
        // Positions past the edge are pulled back to it, so the cursor stays inside cells_.
        row_ = std::min(arg(0, 1), rows_), column_ = std::min(arg(1, 1), columns_);
        pending_wrap_ = false;
        break;
      case 'C':
        column_ = std::min(column_ + arg(0, 1), columns_), pending_wrap_ = false;
        break;
      case 'X':
        // Erases from the cursor up to the row's end at most, in the current colours, and leaves
        // the cursor where it is.
        for (int c = column_; c < column_ + arg(0, 1) && c <= columns_; ++c)
          Put(row_, c, EmulatedCell{U' ', colours_});
        break;
      case 'J':
        if (n[0] != 2) faults_.push_back("erase " + params);
        for (auto& cell : cells_) cell = EmulatedCell{U' ', colours_};
        ++clears_;
        break;
      case 'm':
        // A bare 'm' arrives as the single number 0 and so resets the colours.
        for (int p : n) Sgr(p);
        break;
      default:
        faults_.push_back(std::string("sequence ") + params + final_byte);
    }
  }

  void Sgr(int p) {
    // The two orders swap red and blue: 31 gives 4 and 34 gives 1. The bright range adds 8, so 93
    // gives 8 + 6 = 14.
    static constexpr int kTextMode[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // ANSI index to text mode
    if (p == 0) {
      colours_ = TerminalColours{};
    } else if (p == 5 || p == 25) {
      colours_.blink = p == 5;
    } else if (p >= 30 && p <= 37) {
      colours_.fore = kTextMode[p - 30];
    } else if (p >= 90 && p <= 97) {
      colours_.fore = 8 + kTextMode[p - 90];
    } else if (p == 39) {
      colours_.fore = kTerminalDefault;
    } else if (p >= 40 && p <= 47) {
      colours_.back = kTextMode[p - 40];
    } else if (p == 49) {
      colours_.back = kTerminalDefault;
    } else {
      faults_.push_back("SGR " + std::to_string(p));
    }
  }

  size_t Glyph(std::string_view bytes, size_t i) {
    unsigned char b = static_cast<unsigned char>(bytes[i]);
    // The lead byte tells how many continuation bytes follow; -1 marks a byte that cannot start a
    // character, 0x80 to 0xBF.
    int extra = b < 0x80 ? 0 : b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0 || i + extra >= bytes.size()) {
      faults_.push_back("bad UTF-8");
      return i + 1;
    }
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // more bytes. E2 96 88 starts as 2, becomes 0x96, then 0x2588.
    char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k)
      cp = (cp << 6) | (static_cast<unsigned char>(bytes[i + k]) & 0x3F);
    // The wrap put off by the last column happens now, before this glyph is placed.
    if (pending_wrap_) {
      column_ = 1, pending_wrap_ = false;
      LineFeed();
    }
    Put(row_, column_, EmulatedCell{cp, colours_});
    if (column_ == columns_) {
      // The cursor stays on the last column until another glyph comes. Filling the bottom right
      // cell therefore does not scroll the screen, and a CR, LF or cursor move cancels the wrap.
      pending_wrap_ = true;
    } else {
      ++column_;
    }
    return i + extra + 1;
  }

  void Put(int row, int column, EmulatedCell cell) {
    cells_[(row - 1) * columns_ + (column - 1)] = cell;
  }

  // Keeps the column, as only CR returns to column 1. On the bottom row the cursor stays and the
  // contents move up instead.
  void LineFeed() {
    pending_wrap_ = false;
    if (row_ < rows_) {
      ++row_;
      return;
    }
    // Dropping the first row's cells shifts the others up one row; the resize then adds a blank
    // bottom row in the current colours.
    cells_.erase(cells_.begin(), cells_.begin() + columns_);
    cells_.resize(rows_ * columns_, EmulatedCell{U' ', colours_});
    ++scrolls_;
  }

  int rows_;
  int columns_;
  std::vector<EmulatedCell> cells_;
  int row_ = 1;
  int column_ = 1;
  bool pending_wrap_ = false;
  bool cursor_visible_ = true;
  TerminalColours colours_;
  int bells_ = 0;
  int clears_ = 0;
  int scrolls_ = 0;
  std::vector<std::string> faults_;
};

}  // namespace bbs::testing_support

#endif  // TEXTSCREEN_TERMINAL_EMULATOR_TEST_SUPPORT_H_
