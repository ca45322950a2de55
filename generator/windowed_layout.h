// The windowed layout (/4): every item in a double-lined window of its own, 73 columns wide and
// indented by three, one window per page. The title stands in a tab of the top edge, the date in
// a tab of the bottom edge, and a prompt under the window's right end closes every page.
#ifndef GENERATOR_WINDOWED_LAYOUT_H_
#define GENERATOR_WINDOWED_LAYOUT_H_

#include <string>
#include <string_view>

#include "common/news_config.h"
#include "generator/body_row.h"
#include "generator/output_set.h"

namespace bbs {

// No more of a title than this fits the tab of the top edge.
inline constexpr size_t kWindowTitleCut = 50;
// The date tab of the bottom edge holds at most this much.
inline constexpr size_t kWindowDateCut = 18;

// The title row with the title tab (the title's first 50 characters), and the empty row under it.
void WriteWindowTop(OutputSet& output, const NewsConfig& config, std::string_view title);
// The body rows: the line centred in a 69-column field, between the window's sides. The pieces
// around the line are put together once, from the colour pairs and value 6.
class WindowBodyRows {
 public:
  WindowBodyRows(const OutputSet& output, const NewsConfig& config);
  void Write(OutputSet& output, std::string_view body_line) const;

 private:
  BodyRowFrame frame_;
  CodeReplacements replacements_;
};
// The last inside row and the bottom edge, with the date's first 18 characters in a tab when the
// date is not empty. leading_printer_blank: the printer first gets an empty line (the window of
// an item that is not the last).
void WriteWindowBottom(OutputSet& output, const NewsConfig& config, std::string_view date,
                       bool leading_printer_blank);
// The prompt under the window's right end.
void WriteWindowPrompt(OutputSet& output);

}  // namespace bbs

#endif  // GENERATOR_WINDOWED_LAYOUT_H_
