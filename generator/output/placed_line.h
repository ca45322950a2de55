// A text set into a field of blanks: blanks on the left, the text, blanks on the right.
//
// Every body row is a body line centred in a field and cut or filled to the field's width.
// Keeping the blanks as counts lets a layout write the row without building the field first;
// the operations give exactly the characters of the field built of blanks and text, cut or
// filled.
#ifndef GENERATOR_OUTPUT_PLACED_LINE_H_
#define GENERATOR_OUTPUT_PLACED_LINE_H_

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "generator/output/centering.h"
#include "generator/reading/board_codes.h"
#include "generator/reading/byte_marks.h"

namespace bbs {

struct PlacedLine {
  size_t left = 0;
  std::string_view text;
  size_t right = 0;
  // Where the renderer puts the blanks that stand in for the text's caret codes: half before,
  // half after, so a centred text stays centred; or all after, so a text set from the field's
  // first column stays there.
  bool codeBlanksAfter = false;
  // The bytes of text that take no column, a board's colour codes, and that board's codes,
  // which a cut keeps whole; none for most texts.
  size_t hidden = 0;
  const BoardCodes* codes = nullptr;
  // Where the caret codes of the text as it was before any cut begin, when known (ShortMarks);
  // those past a cut are not the text's.
  const ShortMarks* codeStarts = nullptr;

  // In columns.
  size_t size() const { return left + text.size() - hidden + right; }
};

// text centred in width (see centering.h); raises as CenterPad does.
inline PlacedLine CenterPlaced(std::string_view text, int width) {
  const size_t pad = CenterPad(text.size(), width);
  return PlacedLine{pad, text, pad};
}

// text from the first column of a field of width blanks ("^@LEFT"), cut to the width.
inline PlacedLine LeftPlaced(std::string_view text, size_t width) {
  text = text.substr(0, width);
  return PlacedLine{0, text, width - text.size(), true};
}

// A body line's text, codes the board's codes in it or none.
inline PlacedLine CodedText(std::string_view text, const BoardCodes* codes) {
  PlacedLine line{0, text, 0};
  if (codes != nullptr) {
    line.hidden = codes->HiddenBytes(text);
    line.codes = codes;
  }
  return line;
}

// The same centred in width, its colour codes taking no column; raises as CenterPad does.
inline PlacedLine CenterPlaced(std::string_view text, const BoardCodes* codes, int width) {
  PlacedLine line = CodedText(text, codes);
  line.left = line.right = CenterPad(line.size(), width);
  return line;
}

// The same from the first column of a field of width blanks, cut to the width.
inline PlacedLine LeftPlaced(std::string_view text, const BoardCodes* codes, size_t width) {
  if (codes == nullptr) return LeftPlaced(text, width);
  PlacedLine line = CodedText(text.substr(0, codes->FitColumns(text, width)), codes);
  line.right = width - line.size();
  line.codeBlanksAfter = true;
  return line;
}

// The first n columns of line: the right blanks go first, then the end of the text.
inline PlacedLine CutPlaced(PlacedLine line, size_t n) {
  if (line.size() <= n) return line;
  size_t excess = line.size() - n;
  const size_t from_right = std::min(excess, line.right);
  line.right -= from_right;
  excess -= from_right;
  const size_t text_columns = line.text.size() - line.hidden;
  const size_t from_text = std::min(excess, text_columns);
  if (line.hidden == 0) {
    line.text.remove_suffix(from_text);
  } else {
    line.text = line.text.substr(0, line.codes->FitColumns(line.text, text_columns - from_text));
    line.hidden = line.codes->HiddenBytes(line.text);
  }
  line.left -= excess - from_text;
  return line;
}

// line cut to n characters, or filled with blanks on the right to n.
inline PlacedLine FitPlaced(PlacedLine line, size_t n) {
  if (line.size() >= n) return CutPlaced(line, n);
  line.right += n - line.size();
  return line;
}

}  // namespace bbs

#endif  // GENERATOR_OUTPUT_PLACED_LINE_H_
