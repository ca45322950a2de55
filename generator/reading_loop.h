// The reading loop that every layout shares.
//
// A layout supplies six steps; the loop reads the text and calls them in order: the top of the
// bulletin, then for each item its heading, its body rows and its end, the steps between two
// items, and the end of the bulletin.
//
// An item is read whole before its heading (item_body.h), so that an item its life span leaves
// out writes nothing at all: the layouts see only the items that show, the first of them as the
// first item. When none shows, they see one item "No news today" without a date or body.
#ifndef GENERATOR_READING_LOOP_H_
#define GENERATOR_READING_LOOP_H_

#include <string_view>

#include "generator/news_text_reader.h"

namespace bbs {

// The title of the one item of a bulletin whose items are all left out.
inline constexpr std::string_view kNoNewsTitle = "No news today";

// One body row as a layout writes it: a body line, or one row of a wrapped line.
struct ShownLine {
  std::string_view text;  // at most 70 characters; a row of a wrapped line at most 69
  bool left = false;      // starts in the field's first column ("^@LEFT"), else centred
  NewsLineNumber lineNumber = 0;
  bool wrapped = false;   // a row of a line broken to the field's width ("^@WRAP")
};

class LayoutSteps {
 public:
  virtual ~LayoutSteps() = default;
  virtual void TopOfBulletin(const TitleLine& first) = 0;
  virtual void ItemHeading() = 0;
  virtual void BodyLine(const ShownLine& line) = 0;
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
