// Test support: the bulletin's centring as a string, p blanks, the text and p blanks, with the
// p of CenterPad. The layouts keep the blanks as counts (CenterPlaced); tests compare with the
// field spelled out.
#ifndef GENERATOR_OUTPUT_TESTS_CENTER_TEXT_H_
#define GENERATOR_OUTPUT_TESTS_CENTER_TEXT_H_

#include <string>
#include <string_view>

#include "generator/output/placed_line.h"

namespace bbs {

// Raises RunError(IllegalFunctionCall) for a text longer than width + 1, as CenterPad does.
inline std::string CenterText(std::string_view text, int width) {
  const PlacedLine placed = CenterPlaced(text, width);
  std::string centred;
  centred.reserve(placed.size());
  centred.append(placed.left, ' ');
  centred.append(placed.text);
  centred.append(placed.right, ' ');
  return centred;
}

}  // namespace bbs

#endif  // GENERATOR_OUTPUT_TESTS_CENTER_TEXT_H_
