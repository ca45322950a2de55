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

namespace bbs {

struct PlacedLine {
  size_t left = 0;
  std::string_view text;
  size_t right = 0;
  // Where the renderer puts the blanks that stand in for the text's caret codes: half before,
  // half after, so a centred text stays centred; or all after, so a text set from the field's
  // first column stays there.
  bool codeBlanksAfter = false;

  size_t size() const { return left + text.size() + right; }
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

// The first n characters of line: the right blanks go first, then the end of the text.
inline PlacedLine CutPlaced(PlacedLine line, size_t n) {
  if (line.size() <= n) return line;
  size_t excess = line.size() - n;
  const size_t from_right = std::min(excess, line.right);
  line.right -= from_right;
  excess -= from_right;
  const size_t from_text = std::min(excess, line.text.size());
  line.text.remove_suffix(from_text);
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
