// The rows of NEWS.ANS read as a text-mode terminal shows them: which glyph stands in each cell
// and in which colours, for a web page that looks as the board does.
//
// Select graphic rendition (the colours, bright, blinking, reverse) carries from row to row as on
// a terminal; a cursor move forward passes over cells without painting them, one back lets the
// next glyph paint over the last. Every other escape sequence and every control byte shows
// nothing: they are the news text's own commands, not text. The rows are read as the board of
// the bulletin reads them: its own colour codes take no cell and set the colours they stand for
// (board_code_colours.h); its other codes show as typed.
#ifndef GENERATOR_SURFACES_ANSI_CELLS_H_
#define GENERATOR_SURFACES_ANSI_CELLS_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "generator/reading/board_code_colours.h"
#include "generator/reading/board_codes.h"

namespace bbs {

// The colours a terminal starts a screen with: light grey on black.
inline constexpr uint8_t kScreenFore = 7;
inline constexpr uint8_t kScreenBack = 0;

struct ShownCell {
  uint8_t byte = ' ';          // the code page 437 glyph
  uint8_t fore = kScreenFore;  // text-mode colours 0 to 15, as shown
  uint8_t back = kScreenBack;
  bool blink = false;
  bool written = false;  // false: no glyph was put there, the screen's blank shows
};

class AnsiRowCells {
 public:
  // The rows of a bulletin for a board that reads these codes.
  explicit AnsiRowCells(BoardDialect board = BoardDialect::None)
      : codes_(board, BoardCodeText::BulletinRow), colours_(board) {}

  // The cells of one row, up to the last one written; valid until the next Read. The colours in
  // force at its end carry over to the next row.
  const std::vector<ShownCell>& Read(std::string_view row);

 private:
  // The pen: colours as the sequences set them, in text-mode order.
  struct Pen {
    uint8_t fore = kScreenFore;
    uint8_t back = kScreenBack;
    bool bright = false;
    bool blink = false;
    bool reverse = false;

    // The foreground as the text mode shows it, bright as its own colour.
    uint8_t ShownFore() const { return bright && fore < 8 ? static_cast<uint8_t>(fore + 8) : fore; }
  };

  // Reads a control sequence after "ESC [" at row[at]; returns where the row goes on.
  size_t ControlSequence(std::string_view row, size_t at);
  void SelectGraphicRendition(std::string_view parameters);
  void BoardColour(std::string_view code);
  void Put(uint8_t byte);

  BoardCodes codes_;
  BoardCodeColours colours_;
  Pen pen_;
  size_t cursor_ = 0;
  std::vector<ShownCell> cells_;
};

}  // namespace bbs

#endif  // GENERATOR_SURFACES_ANSI_CELLS_H_
