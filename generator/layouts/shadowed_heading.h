// The pieces of the shadowed layout (/5): all items on one page, each under a three-row heading
// whose title tab is drawn in three shades of grey, as if lit from one side; a rule runs through
// the tab across the page and carries the date in a second tab near its right end.
#ifndef GENERATOR_LAYOUTS_SHADOWED_HEADING_H_
#define GENERATOR_LAYOUTS_SHADOWED_HEADING_H_

#include <string>
#include <string_view>

#include "generator/output/output_set.h"
#include "generator/output/placed_line.h"

namespace bbs {

// A date keeps at most this much when its title line is read: the first item's date has more
// room than the later ones.
inline constexpr size_t kShadowedFirstDateCut = 20;
inline constexpr size_t kShadowedLaterDateCut = 18;

// The title and date as a heading shows them, as parts of the title and date given.
struct ShadowedTabs {
  PlacedLine title;
  std::string_view date;
};

// The title cut to 45; the date cut to 65 less both lengths, so that a long title leaves the
// date less room; then the title widened by a blank on each side until it has five characters.
ShadowedTabs FitShadowedTabs(std::string_view title, std::string_view date);

// Upper tab edge, rule row, lower tab edge and an empty row. date_present (the date was not empty
// when read) draws the date tab even when the cut has left nothing of the date.
void WriteShadowedHeading(OutputSet& output, std::string_view title, std::string_view date,
                          bool date_present);

}  // namespace bbs

#endif  // GENERATOR_LAYOUTS_SHADOWED_HEADING_H_
