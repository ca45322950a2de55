// The reading loop that every layout shares.
//
// A layout supplies six steps; the loop reads the text and calls them in order: the top of the
// bulletin, then for each item its heading, its body lines and its end, the steps between two
// items, and the end of the bulletin.
#ifndef GENERATOR_READING_LOOP_H_
#define GENERATOR_READING_LOOP_H_

#include <string_view>

#include "generator/news_text_reader.h"

namespace bbs {

class LayoutSteps {
 public:
  virtual ~LayoutSteps() = default;
  virtual void TopOfBulletin(const TitleLine& first) = 0;
  virtual void ItemHeading() = 0;
  virtual void BodyLine(std::string_view line) = 0;
  // Called with Separator or LineLimit only: an item that the end of the text closes goes
  // straight to EndOfBulletin.
  virtual void EndOfItem(ItemEnd end) = 0;
  virtual void BetweenItems(const TitleLine& next) = 0;
  virtual void EndOfBulletin() = 0;
};

// Runs the loop from the first title line (already read) to the end of the bulletin.
void RunReadingLoop(NewsTextReader& reader, const TitleLine& first, LayoutSteps& steps);

}  // namespace bbs

#endif  // GENERATOR_READING_LOOP_H_
