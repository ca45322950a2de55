// The pieces of the windowed layout (/4): every item in a window of its own, 73 columns wide and
// indented by three, one window per page. The title stands in a tab of the top edge, the date in
// a tab of the bottom edge, and a prompt under the window's right end closes every page.
#ifndef GENERATOR_LAYOUTS_WINDOWED_PIECES_H_
#define GENERATOR_LAYOUTS_WINDOWED_PIECES_H_

#include <string>
#include <string_view>

#include "common/news_config.h"
#include "generator/layouts/body_row.h"
#include "generator/output/output_set.h"
#include "generator/reading/reading_loop.h"

namespace bbs {

// No more of a title than this fits the tab of the top edge.
inline constexpr size_t kWindowTitleCut = 50;
// The date tab of the bottom edge holds at most this much.
inline constexpr size_t kWindowDateCut = 18;

// A window's edges and prompt, their fixed pieces put together once from the colour pairs.
class WindowEdges {
 public:
  explicit WindowEdges(const OutputSet& output);
  // The title row with the title tab (the title's first 50 characters), and the empty row
  // under it.
  // Returns how many characters of title the tab shows.
  size_t WriteWindowTop(OutputSet& output, std::string_view title) const;
  // The last inside row and the bottom edge, with the date's first 18 characters in a tab when
  // the date is not empty. leading_printer_blank: the printer first gets an empty line (the
  // window of an item that is not the last).
  // Returns how many characters of date the tab shows.
  size_t WriteWindowBottom(OutputSet& output, std::string_view date,
                           bool leading_printer_blank) const;
  // The prompt under the window's right end.
  void WriteWindowPrompt(OutputSet& output) const;

 private:
  std::string topBefore_, topAfter_, plainTopBefore_, plainTopAfter_;
  std::string edges_;  // the longest edge run of a tab
  std::string insideRow_, lastInsideRow_;
  std::string bottom_, plainBottom_;
  std::string dateBefore_, dateAfter_, plainDateBefore_, plainDateAfter_;
  std::string corner_;
  std::string promptLeadIn_, printerPrompt_;
};

// The body rows: the line centred in a 69-column field, between the window's sides. The pieces
// around the line are put together once, from the colour pairs and textBack.
class WindowBodyRows {
 public:
  WindowBodyRows(const OutputSet& output, const NewsConfig& config);
  // Returns how many characters of the line's text the row shows.
  size_t WriteWindowBodyRow(OutputSet& output, const ShownLine& body_line) const;

 private:
  BodyRowFrame frame_;
  CodeReplacements replacements_;
};

}  // namespace bbs

#endif  // GENERATOR_LAYOUTS_WINDOWED_PIECES_H_
