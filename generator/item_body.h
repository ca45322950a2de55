// An item's body, read whole before anything of the item is written.
//
// An item's life span ("^@FROM", "^@UNTIL") holds wherever its directive lines stand, so a
// layout may write an item's heading only once the item is known to show. What is held stays
// small whatever the text holds: at most the item's 100 shown lines, each cut to the 70
// characters a line keeps or, after "^@WRAP", to kWrappedLineKeep; a directive line is taken
// in as it is read and holds nothing.
#ifndef GENERATOR_ITEM_BODY_H_
#define GENERATOR_ITEM_BODY_H_

#include <cstddef>
#include <string>
#include <vector>

#include "generator/news_text_reader.h"
#include "generator/reading_loop.h"
#include "generator/wrapped_rows.h"

namespace bbs {

// A wrapped line keeps no more than this; the rest is dropped with a warning.
inline constexpr size_t kWrappedLineKeep = 4000;

class ItemBody {
 public:
  ItemBody();
  ItemBody(const ItemBody&) = delete;  // the rows point into what it holds
  ItemBody& operator=(const ItemBody&) = delete;

  // Reads the lines after a title line up to the item's end: a separator, the 100th shown line
  // or the end of the text.
  ItemEnd Read(NewsTextReader& reader);
  // False when a life span of the item leaves it out of a bulletin made on the reader's day.
  bool shown() const { return shown_; }
  // Gives the layout every row of the item in order: each line, a wrapped line row by row.
  // The reader hears of a wrapped line that was cut.
  void WriteRows(NewsTextReader& reader, LayoutSteps& steps);

 private:
  struct HeldLine {
    size_t offset;
    size_t length;
    NewsLineNumber lineNumber;
    bool left;  // set from the field's first column
    bool wrap;  // broken into rows when longer than the field
    bool cut;   // a wrapped line longer than it keeps
  };

  void TakeDirective(const BodyLine& line, NewsTextReader& reader);
  void Hold(const BodyLine& line);

  std::string text_;
  std::vector<HeldLine> lines_;
  bool shown_ = true;
  bool left_ = false;
  bool wrap_ = false;
  WrappedRows wrapped_;
};

}  // namespace bbs

#endif  // GENERATOR_ITEM_BODY_H_
