// ItemTally: what a bulletin made of the items of its text, for a dry run's summary: how many
// items the text holds, how many show, and where those that their life spans leave out stand.
#ifndef GENERATOR_READING_ITEM_TALLY_H_
#define GENERATOR_READING_ITEM_TALLY_H_

#include <cstddef>
#include <vector>

#include "generator/reading/news_warnings.h"

namespace bbs {

struct ItemTally {
  // A summary names this many of the left-out items by their lines; the rest are counted.
  static constexpr size_t kNamedLeftOut = 10;

  size_t items = 0;
  size_t shown = 0;
  // The NEWS.TXT lines of the first left-out items' title lines, in the order of the text.
  std::vector<NewsLineNumber> leftOutLines;

  size_t leftOut() const { return items - shown; }
  void Count(bool item_shown, NewsLineNumber title_line) {
    ++items;
    if (item_shown) {
      ++shown;
    } else if (leftOutLines.size() < kNamedLeftOut) {
      leftOutLines.push_back(title_line);
    }
  }
};

}  // namespace bbs

#endif  // GENERATOR_READING_ITEM_TALLY_H_
