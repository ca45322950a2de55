// The reading loop that every layout shares.
//
// A layout supplies six steps; the loop reads the text and calls them in order: the top of the
// bulletin, then for each item its heading, its body rows and its end, the steps between two
// items, and the end of the bulletin.
//
// An item is read whole before its heading (item_body.h), so that an item its life span leaves
// out writes nothing at all: the layouts see only the items that show, the first of them as the
// first item. When none shows, they see one item "No news today" without a date or body.
#ifndef GENERATOR_READING_READING_LOOP_H_
#define GENERATOR_READING_READING_LOOP_H_

#include <string_view>

#include "generator/reading/board_codes.h"
#include "generator/reading/byte_marks.h"
#include "generator/reading/news_text_reader.h"

namespace bbs {

// The title of the one item of a bulletin whose items are all left out.
inline constexpr std::string_view kNoNewsTitle = "No news today";

// One body row as a layout writes it: a body line, or one row of a wrapped line.
struct ShownLine {
  // At most 70 columns; a row of a wrapped line at most 69. A column is a character, but for
  // the colour codes of the board's codes, which take none.
  std::string_view text;
  bool left = false;  // starts in the field's first column ("^@LEFT"), else centred
  NewsLineNumber lineNumber = 0;
  bool wrapped = false;  // a row of a line broken to the field's width ("^@WRAP")
  // What the line holds after text, up to kCutShown characters (empty for a wrapped row), and
  // whether it holds more than that: what a warning shows of a cut line.
  std::string_view beyond;
  bool longer = false;
  // The board's codes in text, or none.
  const BoardCodes* codes = nullptr;
  // Where the caret codes of text begin, when the reading already knows (a row of a wrapped
  // line); else none, and the layout finds them.
  const ShortMarks* codeStarts = nullptr;
};

// How much of what a cut leaves out a warning shows.
inline constexpr size_t kCutShown = 30;

// The warnings for what a layout cuts: each layout tells them where it cuts a title, a date or a
// body line, with how many characters of it the bulletin shows; nothing is said of a text shown
// whole. "NEWS.TXT:14: body line cut after 69 characters: "...ty-ninth"".
class CutWarnings {
 public:
  explicit CutWarnings(NewsWarnings* warnings = nullptr) : warnings_(warnings) {}
  void Title(const TitleLine& line, size_t shown) const;
  void Date(const TitleLine& line, size_t shown) const;
  void Body(const ShownLine& line, size_t shown) const;
  // what ("date") of the line: kept is the text as far as it is at hand, longer whether the
  // line held more.
  void Cut(NewsLineNumber line, std::string_view what, std::string_view kept, bool longer,
           size_t shown) const;

 private:
  NewsWarnings* warnings_;
};

class LayoutSteps {
 public:
  virtual ~LayoutSteps() = default;
  // Set by the reading loop before the first step.
  CutWarnings cuts;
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

#endif  // GENERATOR_READING_READING_LOOP_H_
