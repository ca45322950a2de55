#include "generator/surfaces/ansi_cells.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace bbs {
namespace {

// Each cell as "glyph fore/back", a "*" after it when it blinks, "_" for one nothing was put in.
std::string Describe(const std::vector<ShownCell>& cells) {
  std::string text;
  for (const ShownCell& cell : cells) {
    if (!text.empty()) text += ' ';
    if (!cell.written) {
      text += '_';
      continue;
    }
    text += static_cast<char>(cell.byte);
    text += std::to_string(cell.fore) + "/" + std::to_string(cell.back);
    if (cell.blink) text += '*';
  }
  return text;
}

std::string Repeated(const std::string& text, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

// Rows read one after another by one reader, so that the colours carry over as they do on a
// terminal; each expectation derived by hand from the sequences.
TEST(AnsiRowCells, ShowsEachCellAsATextModeTerminalDoes) {
  const struct {
    const char* row;
    std::string cells;
  } rows[] = {
      {"ab", "a7/0 b7/0"},
      {"\x1B[0;1;34;40mx\x1B[0;37;44my", "x9/0 y7/1"},
      {"z", "z7/1"},  // the colours carry into the next row
      {"\x1B[0;1;5;33mq\x1B[mr", "q14/0* r7/0"},
      {"\x1B[1;30md\x1B[22me", "d8/0 e0/0"},
      {"\x1B[0;7;31;42mv\x1B[27mw", "v2/4 w4/2"},
      {"\x1B[0;93;104mh\x1B[39;49mi", "h14/9 i7/0"},
      {"\x1B[3Ca\x1B[2Cb", "_ _ _ a7/0 _ _ b7/0"},
      {"abc\x1B[2Dx", "a7/0 x7/0 c7/0"},
      // A step back stops at the first column, one forward at the 80th.
      {"\x1B[5Dy\x1B[200Cz", "y7/0 " + Repeated("_ ", 78) + "z7/0"},
      // Control bytes and sequences that are no colour or cursor step show nothing.
      {"\x01\x0C\x02k\x7F\x1B[2J\x1B[?25l\x1B(Bl\x1B[38;5;200mm\x1B[1", "k7/0 l7/0 m7/0"},
      {"\x1B[0;1;37m", ""},
      {"n", "n15/0"},
  };
  AnsiRowCells reader;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.row);
    EXPECT_EQ(Describe(reader.Read(r.row)), r.cells);
  }
}

// Under a board's profile the board reads its own colour codes in the rows: they take no cell
// and set their colours (from those the sequences left), as the board's reader sets them; its
// other codes, and every code under the classic bytes, show as typed.
TEST(AnsiRowCells, ShowsTheBoardsColourCodesAsTheBoardDoes) {
  const struct {
    BoardDialect board;
    const char* row;
    std::string cells;
  } rows[] = {
      // Mystic: |14 after grey is yellow, |07 back to grey, |17 a blue background; a caret is
      // the board's text, and |CL is no colour.
      {BoardDialect::Mystic, "\x1B[0;0;37;40ma|14b|07c|17d", "a7/0 b14/0 c7/0 d7/1"},
      {BoardDialect::Mystic, "e^|12f|CL", "e7/1 ^7/1 f12/1 |12/1 C12/1 L12/1"},
      {BoardDialect::Mystic, "\x1B[0;5;37;40m|15g|08h|02i", "g15/0* h8/0* i2/0"},
      // Synchronet: Ctrl-A R then H is bright red, Ctrl-A 4 a blue background, Ctrl-A N grey.
      {BoardDialect::Synchronet,
       "\x1B[0;0;37;40m\x01R\x01Hj\x01"
       "4k\x01Nl|10m",
       "j12/0 k12/1 l7/0 m10/0"},
      // What the board keeps lasts from row to row: Ctrl-A + in one, Ctrl-A - in the next.
      {BoardDialect::Synchronet,
       "\x1B[0;1;33;44m\x01+\x01"
       "Cn",
       "n11/1"},
      {BoardDialect::Synchronet, "\x1B[0;0;37;40mo\x01-p", "o7/0 p14/1"},
      {BoardDialect::Wwiv,
       "\x1B[0;0;37;40m\x03"
       "1q|#4r",
       "q11/0 r15/1"},
      {BoardDialect::PcBoard, "\x1B[0;0;37;40m@X1Es@CLS@", "s14/1 @14/1 C14/1 L14/1 S14/1 @14/1"},
      {BoardDialect::Enigma, "\x1B[0;0;37;40m|14t", "|7/0 17/0 47/0 t7/0"},
      {BoardDialect::None, "\x1B[0;0;37;40m|14u", "|7/0 17/0 47/0 u7/0"},
  };
  // The rows of a board are read one after another by one reader.
  std::unique_ptr<AnsiRowCells> reader;
  const BoardDialect* board = nullptr;
  for (const auto& r : rows) {
    SCOPED_TRACE(r.row);
    if (board == nullptr || *board != r.board) reader = std::make_unique<AnsiRowCells>(r.board);
    board = &r.board;
    EXPECT_EQ(Describe(reader->Read(r.row)), r.cells);
  }
}

}  // namespace
}  // namespace bbs
