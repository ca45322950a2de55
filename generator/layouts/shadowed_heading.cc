// The three rows of a shadowed heading. The shades run dark grey, light grey, bright white,
// light grey, dark grey along the tab's edges; the rule starts in the dark grey the upper edge
// ended with, or in its own for a board whose rows set their own colours.

#include "generator/layouts/shadowed_heading.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "generator/layouts/layout_pieces.h"
#include "text/cp437.h"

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
  // own_colours: each row starts with its dark grey, so that a board's pause between two rows
  // leaves neither the edge's blanks nor the rule's first "─" in the pause's colours.
  explicit HeadingGlyphs(bool own_colours)
      : upperStart(EdgeStart("┌", own_colours)),
        lowerStart(EdgeStart("└", own_colours)),
        ruleStart(Join({own_colours ? kDarkGrey : "", line, kLightGrey, line, kWhite, line,
                        kDarkGrey, tabOpen})) {}

  std::string line = Utf8ToCp437("─");
  std::string line2 = Repeated(line, 2);
  std::string line3 = Repeated(line, 3);
  std::string line4 = Repeated(line, 4);
  std::string line6 = Repeated(line, 6);
  std::string line9 = Repeated(line, 9);
  std::string tabOpen = Utf8ToCp437("┤");
  std::string tabClose = Utf8ToCp437("├");
  // Upper and lower edges up to the run that follows the title's width, and after it.
  std::string upperStart;
  std::string lowerStart;
  std::string upperEnd = Join({kLightGrey, line2, kDarkGrey, line2, Utf8ToCp437("┐")});
  std::string lowerEnd = Join({kLightGrey, line2, kDarkGrey, line2, Utf8ToCp437("┘")});
  std::string plainUpperStart = "   " + Utf8ToCp437("┌") + line3;
  std::string plainLowerStart = "   " + Utf8ToCp437("└") + line3;
  std::string plainUpperEnd = line4 + Utf8ToCp437("┐");
  std::string plainLowerEnd = line4 + Utf8ToCp437("┘");
  // The rule row around the title tab.
  std::string ruleStart;
  std::string ruleAfterTitle =
      Join({" ", kDarkGrey, tabClose, kWhite, line3, kLightGrey, line6, kDarkGrey});
  std::string plainRuleStart = line3 + tabOpen + " ";
  std::string plainRuleAfterTitle = " " + tabClose + line9;
  // The longest run of rule a heading takes, and a run of count of it (none below 1).
  std::string runs = Repeated(line, kRuleRunWithoutDate);
  std::string_view Run(int count) const {
    return std::string_view(runs).substr(0, count > 0 ? static_cast<size_t>(count) : 0);
  }

 private:
  std::string EdgeStart(std::string_view utf8_corner, bool own_colours) const {
    const std::string corner = Utf8ToCp437(utf8_corner);
    if (own_colours) return Join({kDarkGrey, "   ", corner, line, kLightGrey, line2, kWhite});
    return Join({"   ", kDarkGrey, corner, line, kLightGrey, line2, kWhite});
  }
};

const HeadingGlyphs& Glyphs(const BoardProfile& board) {
  static const HeadingGlyphs classic(false);
  static const HeadingGlyphs own_colours(true);
  return board.RowsSetOwnColours() ? own_colours : classic;
}

}  // namespace

ShadowedTabs FitShadowedTabs(std::string_view title, std::string_view date) {
  ShadowedTabs tabs;
  tabs.title.text = CutTo(title, kTitleCut);
  const size_t taken = tabs.title.text.size() + date.size();
  tabs.date = CutTo(date, taken < kTitleAndDateRoom ? kTitleAndDateRoom - taken : 0);
  while (tabs.title.size() < kNarrowestTitle) {
    ++tabs.title.left;
    ++tabs.title.right;
  }
  return tabs;
}

void WriteShadowedHeading(OutputSet& output, std::string_view title, std::string_view date,
                          bool date_present) {
  const HeadingGlyphs& g = Glyphs(output.board());
  const ShadowedTabs tabs = FitShadowedTabs(title, date);
  const int title_width = static_cast<int>(tabs.title.size());
  const int date_width = static_cast<int>(tabs.date.size());
  const std::string_view edge_run = g.Run(title_width - 5);

  output.AppendAnsi(g.upperStart, edge_run, g.upperEnd);
  output.AppendPlain(g.plainUpperStart, edge_run, g.plainUpperEnd);
  output.EndRow(Targets::AnsiPlainPrinter);

  // The rule row starts with the title tab.
  output.AppendAnsi(g.ruleStart, output.headerPair(), " ", tabs.title, g.ruleAfterTitle);
  output.AppendPlain(g.plainRuleStart, tabs.title, g.plainRuleAfterTitle);
  if (date_present) {
    const std::string_view run = g.Run(kRuleRunWithDate - title_width - date_width);
    output.AppendAnsi(run, g.tabOpen, output.datePair(), " ", tabs.date, " ", kDarkGrey, g.tabClose,
                      g.line2);
    output.AppendPlain(run, g.tabOpen, " ", tabs.date, " ", g.tabClose, g.line2);
    output.EndRow(Targets::AnsiPlain);
    // The printer's date tab follows the title tab directly, and the rule runs on after it.
    if (output.printerEcho()) {
      std::string row = g.plainRuleStart;
      row.append(tabs.title.left, ' ');
      row += tabs.title.text;
      row.append(tabs.title.right, ' ');
      row += g.plainRuleAfterTitle;
      row += g.tabOpen;
      row += ' ';
      row += tabs.date;
      row += ' ';
      row += g.tabClose;
      row += g.Run(kPrinterRuleRunWithDate - date_width - title_width);
      output.WriteLine(Targets::Printer, row);
    }
  } else {
    const std::string_view run = g.Run(kRuleRunWithoutDate - title_width);
    output.AppendAnsi(run);
    output.AppendPlain(run);
    output.EndRow(Targets::AnsiPlainPrinter);
  }

  output.AppendAnsi(g.lowerStart, edge_run, g.lowerEnd);
  output.AppendPlain(g.plainLowerStart, edge_run, g.plainLowerEnd);
  output.EndRow(Targets::AnsiPlainPrinter);
  output.WriteLine(Targets::AnsiPlainPrinter, "");
}

}  // namespace bbs
