// The rows of a window: its top edge with the title tab, body rows, bottom edge with the date
// tab, and the prompt under it.

#include "generator/layouts/windowed_pieces.h"

#include <string>
#include <string_view>

#include "generator/layouts/layout_pieces.h"
#include "generator/output/placed_line.h"
#include "generator/reading/news_text_reader.h"
#include "text/cp437.h"

namespace bbs {
namespace {

// The window starts in column 4: the ANSI rows move the cursor there without painting, the plain
// rows get three spaces.
constexpr std::string_view kAnsiIndent = "\x1B[3C";
constexpr std::string_view kPlainIndent = "   ";
// The plain prompt ends in column 76 with the window, as the ANSI one does.
constexpr std::string_view kPlainPromptIndent =
    "                                           ";  // 43
// The tabs' edge runs fill the frame to 73 columns around a title or a date.
constexpr int kTitleEdgeRun = 62;
constexpr int kDateEdgeRun = 18;

struct WindowGlyphs {
  std::string tabLeft = Utf8ToCp437("╒") + GlyphRun("═", 5) + Utf8ToCp437("╡");
  std::string tabRight = Utf8ToCp437("╞");  // closes the title tab and the date tab
  std::string topRight = Utf8ToCp437("╕");
  std::string side = Utf8ToCp437("│");
  // An ANSI inside row paints only the two sides and jumps over the 71 columns between.
  std::string ansiSides = side + "\x1B[71C" + side;
  std::string plainInsideRow = std::string(kPlainIndent) + side + std::string(71, ' ') + side;
  std::string edge = Utf8ToCp437("═");
  std::string dateTabLeft = Utf8ToCp437("╘") + GlyphRun("═", 49) + Utf8ToCp437("╡");
  std::string bottomRight = Utf8ToCp437("╛");
  std::string datelessBottom = Utf8ToCp437("╘") + GlyphRun("═", 71) + Utf8ToCp437("╛");
};

const WindowGlyphs& Glyphs() {
  static const WindowGlyphs glyphs;
  return glyphs;
}

}  // namespace

WindowEdges::WindowEdges(const OutputSet& output) {
  const WindowGlyphs& g = Glyphs();
  const std::string indent(kAnsiIndent);
  const std::string plain_indent(kPlainIndent);
  const std::string reset(kRowReset);
  // The right part of the top edge is in the border pair again, as its left part; the row keeps
  // that colour for the row under it.
  topBefore_ = indent + output.borderPair() + g.tabLeft + output.headerPair() + " ";
  topAfter_ = " " + output.borderPair() + g.tabRight;
  plainTopBefore_ = plain_indent + g.tabLeft + " ";
  plainTopAfter_ = " " + g.tabRight;
  edges_ = Repeated(g.edge, kTitleEdgeRun);
  // The indent comes before the colour in the bottom rows, unlike in the body rows.
  lastInsideRow_ = indent + output.borderPair() + g.ansiSides;
  // The row under the title row keeps the colour the top edge ended with, unless a board's
  // pause may come between them: then it is the last inside row's twin.
  insideRow_ = output.board().RowsSetOwnColours() ? lastInsideRow_ : indent + g.ansiSides;
  bottom_ = indent + output.borderPair() + g.datelessBottom + reset;
  plainBottom_ = plain_indent + g.datelessBottom;
  dateBefore_ = indent + output.borderPair() + g.dateTabLeft + output.datePair() + " ";
  dateAfter_ = " " + output.borderPair() + g.tabRight;
  plainDateBefore_ = plain_indent + g.dateTabLeft + " ";
  plainDateAfter_ = " " + g.tabRight;
  corner_ = g.bottomRight + reset;
  promptLeadIn_ = std::string("\x1B[49C") + std::string(RedPromptLeadIn(output.board()));
  printerPrompt_ = std::string(46, ' ') + "Press [ENTER] to continue:";
}

size_t WindowEdges::WriteWindowTop(OutputSet& output, std::string_view title) const {
  const WindowGlyphs& g = Glyphs();
  title = CutTo(title, kWindowTitleCut);
  const std::string_view edge_run =
      std::string_view(edges_).substr(0, static_cast<size_t>(kTitleEdgeRun) - title.size());
  output.AppendAnsi(topBefore_, title, topAfter_, edge_run, g.topRight);
  output.AppendPlain(plainTopBefore_, title, plainTopAfter_, edge_run, g.topRight);
  output.EndRow(Targets::AnsiPlainPrinter);
  output.WriteRow(Targets::AnsiPlainPrinter, insideRow_, g.plainInsideRow);
  return title.size();
}

size_t WindowEdges::WriteWindowBottom(OutputSet& output, std::string_view date,
                                      bool leading_printer_blank) const {
  const WindowGlyphs& g = Glyphs();
  if (leading_printer_blank) output.WriteLine(Targets::Printer, "");
  output.WriteRow(Targets::AnsiPlainPrinter, lastInsideRow_, g.plainInsideRow);
  if (date.empty()) {
    output.WriteRow(Targets::AnsiPlainPrinter, bottom_, plainBottom_);
    return 0;
  }
  date = CutTo(date, kWindowDateCut);
  const std::string_view edge_run =
      std::string_view(edges_).substr(0, static_cast<size_t>(kDateEdgeRun) - date.size());
  output.AppendAnsi(dateBefore_, date, dateAfter_, edge_run, corner_);
  output.AppendPlain(plainDateBefore_, date, plainDateAfter_, edge_run, g.bottomRight);
  output.EndRow(Targets::AnsiPlainPrinter);
  return date.size();
}

void WindowEdges::WriteWindowPrompt(OutputSet& output) const {
  output.WriteLine(Targets::Printer, "");
  output.WriteLine(Targets::Printer, printerPrompt_);
  output.WriteLine(Targets::AnsiPlain, "");
  output.WriteFilePrompt(promptLeadIn_, kRowReset, kPlainPromptIndent);
}

WindowBodyRows::WindowBodyRows(const OutputSet& output, const NewsConfig& config)
    : replacements_(config.textBack()) {
  const WindowGlyphs& g = Glyphs();
  frame_.ansiBefore =
      output.borderPair() + std::string(kAnsiIndent) + g.side + " " + output.textPair();
  frame_.ansiAfter = output.borderPair() + " " + g.side + std::string(kRowReset);
  frame_.plainBefore = std::string(kPlainIndent) + g.side + " ";
  frame_.plainAfter = " " + g.side;
}

size_t WindowBodyRows::WriteWindowBodyRow(OutputSet& output, const ShownLine& body_line) const {
  if (body_line.left) {
    PlacedLine field = LeftPlaced(body_line.text, body_line.codes, kFieldWidth);
    field.codeStarts = body_line.codeStarts;
    WriteBodyRow(output, frame_, field, replacements_);
    return field.text.size();
  }
  PlacedLine field =
      CutPlaced(CenterPlaced(body_line.text, body_line.codes, kFieldColumns), kFieldWidth);
  field.codeStarts = body_line.codeStarts;
  // A field rounded down to 68 gets its missing column in front, so every row is as wide.
  if (field.size() == kFieldWidth - 1) ++field.left;
  WriteBodyRow(output, frame_, field, replacements_);
  return field.text.size();
}

}  // namespace bbs
