// The three rows of a shadowed heading. The shades run dark grey, light grey, bright white,
// light grey, dark grey along the tab's edges; the rule starts in the dark grey the upper edge
// ended with.

#include <initializer_list>
#include <string>
#include <string_view>

#include "generator/layout_pieces.h"
#include "generator/shadowed_layout.h"
#include "textscreen/cp437.h"

namespace bbs {
namespace {

constexpr size_t kTitleCut = 45;
constexpr size_t kTitleAndDateRoom = 65;
constexpr size_t kNarrowestTitle = 5;
// The rule's runs fill the rule row to the page's right edge around the tabs.
constexpr int kRuleRunWithDate = 57;
constexpr int kRuleRunWithoutDate = 62;
constexpr int kPrinterRuleRunWithDate = 58;

constexpr std::string_view kDarkGrey = "\x1B[0;1;30m";
constexpr std::string_view kLightGrey = "\x1B[0m";
constexpr std::string_view kWhite = "\x1B[0;1m";

std::string Join(std::initializer_list<std::string_view> pieces) {
  std::string joined;
  for (std::string_view piece : pieces) joined += piece;
  return joined;
}

struct HeadingGlyphs {
  std::string line = Utf8ToCp437("─");
  std::string line2 = Repeated(line, 2);
  std::string line3 = Repeated(line, 3);
  std::string line4 = Repeated(line, 4);
  std::string line6 = Repeated(line, 6);
  std::string line9 = Repeated(line, 9);
  std::string tab_open = Utf8ToCp437("┤");
  std::string tab_close = Utf8ToCp437("├");
  // Upper and lower edges up to the run that follows the title's width, and after it.
  std::string upper_start =
      Join({"   ", kDarkGrey, Utf8ToCp437("┌"), line, kLightGrey, line2, kWhite});
  std::string lower_start =
      Join({"   ", kDarkGrey, Utf8ToCp437("└"), line, kLightGrey, line2, kWhite});
  std::string upper_end = Join({kLightGrey, line2, kDarkGrey, line2, Utf8ToCp437("┐")});
  std::string lower_end = Join({kLightGrey, line2, kDarkGrey, line2, Utf8ToCp437("┘")});
  std::string plain_upper_start = "   " + Utf8ToCp437("┌") + line3;
  std::string plain_lower_start = "   " + Utf8ToCp437("└") + line3;
  std::string plain_upper_end = line4 + Utf8ToCp437("┐");
  std::string plain_lower_end = line4 + Utf8ToCp437("┘");
  // The rule row around the title tab.
  std::string rule_start = Join({line, kLightGrey, line, kWhite, line, kDarkGrey, tab_open});
  std::string rule_after_title =
      Join({" ", kDarkGrey, tab_close, kWhite, line3, kLightGrey, line6, kDarkGrey});
  std::string plain_rule_start = line3 + tab_open + " ";
  std::string plain_rule_after_title = " " + tab_close + line9;
};

const HeadingGlyphs& Glyphs() {
  static const HeadingGlyphs glyphs;
  return glyphs;
}

}  // namespace

ShadowedTabs FitShadowedTabs(std::string_view title, std::string_view date) {
  ShadowedTabs tabs;
  tabs.title = std::string(CutTo(title, kTitleCut));
  const size_t taken = tabs.title.size() + date.size();
  tabs.date = std::string(CutTo(date, taken < kTitleAndDateRoom ? kTitleAndDateRoom - taken : 0));
  while (tabs.title.size() < kNarrowestTitle) tabs.title = " " + tabs.title + " ";
  return tabs;
}

void WriteShadowedHeading(OutputSet& output, const NewsConfig&, std::string_view title,
                          std::string_view date, bool date_present) {
  const HeadingGlyphs& g = Glyphs();
  const ShadowedTabs tabs = FitShadowedTabs(title, date);
  const int title_width = static_cast<int>(tabs.title.size());
  const int date_width = static_cast<int>(tabs.date.size());
  const std::string edge_run = Repeated(g.line, title_width - 5);

  output.WriteRow(g.upper_start + edge_run + g.upper_end,
                  g.plain_upper_start + edge_run + g.plain_upper_end);

  const std::string rule_title =
      g.rule_start + output.Header() + " " + tabs.title + g.rule_after_title;
  const std::string plain_rule_title = g.plain_rule_start + tabs.title + g.plain_rule_after_title;
  if (date_present) {
    const std::string run = Repeated(g.line, kRuleRunWithDate - title_width - date_width);
    const std::string plain_date_tab = g.tab_open + " " + tabs.date + " " + g.tab_close;
    output.WriteAnsi(rule_title + run + g.tab_open + output.Date() + " " + tabs.date + " " +
                     std::string(kDarkGrey) + g.tab_close + g.line2);
    output.WritePlain(plain_rule_title + run + plain_date_tab + g.line2);
    // The printer's date tab follows the title tab directly, and the rule runs on after it.
    output.WritePrinter(plain_rule_title + plain_date_tab +
                        Repeated(g.line, kPrinterRuleRunWithDate - date_width - title_width));
  } else {
    const std::string run = Repeated(g.line, kRuleRunWithoutDate - title_width);
    output.WriteRow(rule_title + run, plain_rule_title + run);
  }

  output.WriteRow(g.lower_start + edge_run + g.lower_end,
                  g.plain_lower_start + edge_run + g.plain_lower_end);
  output.WriteRow("", "");
}

}  // namespace bbs
