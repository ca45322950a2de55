/*
 * Turns the cells of the grid into text: RowText copies one row's bytes, and ToUtf8Text builds on
 * it to trim, convert and join the rows.
 */
#include "screen/screen_grid.h"

#include "text/cp437.h"

namespace bbs {

std::string ScreenGrid::RowText(int row) const {
  std::string text(kScreenColumns, ' ');
  for (int c = 1; c <= kScreenColumns; ++c) text[c - 1] = static_cast<char>(at(row, c).ch);
  return text;
}

std::string ScreenGrid::ToUtf8Text() const {
  std::string out;
  int last = 0;
  std::array<std::string, kScreenRows> lines;
  for (int r = 1; r <= kScreenRows; ++r) {
    std::string row = RowText(r);
    // Byte 0 shows as a blank, so it counts as one here too.
    for (char& ch : row)
      if (ch == '\0') ch = ' ';
    size_t end = row.find_last_not_of(' ');
    // A blank row becomes empty. Trimming comes before the conversion, because the search looks at
    // CP437 bytes.
    row.resize(end == std::string::npos ? 0 : end + 1);
    if (!row.empty()) last = r;
    lines[r - 1] = Cp437ToUtf8(row);
  }
  for (int r = 1; r <= last; ++r) {
    out += lines[r - 1];
    out += '\n';
  }
  return out;
}

}  // namespace bbs
