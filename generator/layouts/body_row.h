// A layout's body row: the body line, set in its field and rendered, between the layout's fixed
// pieces, in both forms.
//
// The pieces (colour pairs, margins, frame sides, resets) are put together once per layout, so a
// row costs the copies of its pieces and of the line's text and nothing else.
#ifndef GENERATOR_LAYOUTS_BODY_ROW_H_
#define GENERATOR_LAYOUTS_BODY_ROW_H_

#include <string>
#include <string_view>

#include "generator/output/body_line_renderer.h"
#include "generator/output/output_set.h"
#include "generator/output/placed_line.h"

namespace bbs {

struct BodyRowFrame {
  std::string ansiBefore;
  std::string ansiAfter;
  std::string plainBefore;
  std::string plainAfter;
};

// ansiBefore + the line's ANSI form + ansiAfter, and plainBefore + its plain form +
// plainAfter, as one row of all three targets.
void WriteBodyRow(OutputSet& output, const BodyRowFrame& frame, const PlacedLine& line,
                  const CodeReplacements& replacements);

}  // namespace bbs

#endif  // GENERATOR_LAYOUTS_BODY_ROW_H_
