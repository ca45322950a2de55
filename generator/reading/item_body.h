// An item's body, read whole before anything of the item is written.
//
// An item's life span ("^@FROM", "^@UNTIL") holds wherever its directive lines stand, so a
// layout may write an item's heading only once the item is known to show. What is held stays
// small whatever the text holds: at most the item's 100 shown lines, each cut to the 70
// characters a line keeps or, after "^@WRAP", to kWrappedLineKeep; a directive line is taken
// in as it is read and holds nothing. Lines stay where the reader has them until it is about to
// move them, so an item that lies in one block of the text is copied nowhere.
#ifndef GENERATOR_READING_ITEM_BODY_H_
#define GENERATOR_READING_ITEM_BODY_H_

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "generator/reading/news_text_reader.h"
#include "generator/reading/reading_loop.h"
#include "generator/reading/wrapped_rows.h"

namespace bbs {

// A wrapped line keeps no more than this; the rest is dropped with a warning.
inline constexpr size_t kWrappedLineKeep = 4000;

class ItemBody : private ReadTextKeeper {
 public:
  // Reads its items from reader, which must outlive it.
  explicit ItemBody(NewsTextReader& reader);
  ~ItemBody();
  ItemBody(const ItemBody&) = delete;
  ItemBody& operator=(const ItemBody&) = delete;

  // Reads the lines after a title line up to the item's end: a separator, the 100th shown line
  // or the end of the text.
  ItemEnd Read();
  // False when a life span of the item leaves it out of a bulletin made on the reader's day.
  bool shown() const { return shown_; }
  // The latest day a "^@FROM" line of the item shows it from; none without one.
  std::optional<CalendarDate> shownFrom() const { return from_; }
  // Gives the layout every row of the item in order: each line, a wrapped line row by row.
  // Called before the reader reads on.
  void WriteRows(LayoutSteps& steps);

 private:
  struct HeldLine {
    const char* where;  // in the reader's text, or in kept_ once the reader moved it
    size_t length;
    NewsLineNumber lineNumber;
    bool left;  // set from the field's first column
    bool wrap;  // broken into rows when longer than the field
    bool cut;   // a wrapped line longer than it keeps
    // A line that is not wrapped: the characters of its 70 that a row shows (the rest of length
    // is what a cut warning shows of it), and whether it held more than length.
    size_t textLength;
    bool longer;
  };

  void KeepReadText() override;
  void TakeDirective(const BodyLine& line);
  // Warns of each code in text that the board acts on instead of showing it.
  void TellBoardCodes(std::string_view text, NewsLineNumber line) const;

  NewsTextReader& reader_;
  // Room for the longest item, so that what is copied here never moves; only the part that
  // lines are copied into is ever touched.
  std::unique_ptr<char[]> kept_;
  size_t keptSize_ = 0;
  std::array<HeldLine, kMaxItemLines> lines_;
  size_t held_ = 0;
  size_t firstInReader_ = 0;  // lines_ before this one are all in kept_
  bool shown_ = true;
  std::optional<CalendarDate> from_;
  bool left_ = false;
  bool wrap_ = false;
  WrappedRows wrapped_;
};

}  // namespace bbs

#endif  // GENERATOR_READING_ITEM_BODY_H_
