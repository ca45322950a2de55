// The rows of a window: its top edge with the title tab, body rows, bottom edge with the date
// tab, and the prompt under it.

#include <string>
#include <string_view>

#include "generator/layout_pieces.h"
#include "generator/news_text_reader.h"
#include "generator/placed_line.h"
#include "generator/windowed_pieces.h"
#include "textscreen/screen/cp437.h"

namespace bbs {
namespace {

// The window starts in column 4: the ANSI rows move the cursor there without painting, the plain
// rows get three spaces.
constexpr std::string_view kAnsiIndent = "\x1B[3C";
constexpr std::string_view kPlainIndent = "   ";
// The tabs' edge runs fill the frame to 73 columns around a title or a date.
constexpr int kTitleEdgeRun = 62;
constexpr int kDateEdgeRun = 18;

struct WindowGlyphs {
  std::string tab_left = Utf8ToCp437("╒") + GlyphRun("═", 5) + Utf8ToCp437("╡");
  std::string tab_right = Utf8ToCp437("╞");  // closes the title tab and the date tab
  std::string top_right = Utf8ToCp437("╕");
  std::string side = Utf8ToCp437("│");
  // An ANSI inside row paints only the two sides and jumps over the 71 columns between.
  std::string ansi_sides = side + "\x1B[71C" + side;
  std::string plain_inside_row = std::string(kPlainIndent) + side + std::string(71, ' ') + side;
  std::string edge = Utf8ToCp437("═");
  std::string date_tab_left = Utf8ToCp437("╘") + GlyphRun("═", 49) + Utf8ToCp437("╡");
  std::string bottom_right = Utf8ToCp437("╛");
  std::string dateless_bottom = Utf8ToCp437("╘") + GlyphRun("═", 71) + Utf8ToCp437("╛");
};

const WindowGlyphs& Glyphs() {
  static const WindowGlyphs glyphs;
  return glyphs;
}

}  // namespace

WindowEdges::WindowEdges(const OutputSet& output, const NewsConfig& config) {
  const WindowGlyphs& g = Glyphs();
  const std::string indent(kAnsiIndent);
  const std::string plain_indent(kPlainIndent);
  const std::string reset(kRowReset);
  // The right part of the top edge stands on black; the row keeps that colour for the row under
  // it.
  top_before_ = indent + output.Border() + g.tab_left + output.Header() + " ";
  top_after_ = " ";
  top_after_ += Sgr(config.borderFore() + ";40");
  top_after_ += g.tab_right;
  plain_top_before_ = plain_indent + g.tab_left + " ";
  plain_top_after_ = " " + g.tab_right;
  edges_ = Repeated(g.edge, kTitleEdgeRun);
  // The row under the title row keeps the colour the top edge ended with.
  inside_row_ = indent + g.ansi_sides;
  // The indent comes before the colour in the bottom rows, unlike in the body rows.
  last_inside_row_ = indent + output.Border() + g.ansi_sides;
  bottom_ = indent + output.Border() + g.dateless_bottom + reset;
  plain_bottom_ = plain_indent + g.dateless_bottom;
  date_before_ = indent + output.Border() + g.date_tab_left + output.Date() + " ";
  date_after_ = " " + output.Border() + g.tab_right;
  plain_date_before_ = plain_indent + g.date_tab_left + " ";
  plain_date_after_ = " " + g.tab_right;
  corner_ = g.bottom_right + reset;
  prompt_ = std::string("\x1B[49C") + std::string(kRedPromptLeadIn) +
            "Press [ENTER] to continue: \x03\x01" + reset;
  plain_prompt_ = std::string(43, ' ') + "Press [ENTER] to continue: \x03\x01";
  printer_prompt_ = std::string(46, ' ') + "Press [ENTER] to continue:";
}

void WindowEdges::WriteWindowTop(OutputSet& output, std::string_view title) const {
  const WindowGlyphs& g = Glyphs();
  title = CutTo(title, kWindowTitleCut);
  const std::string_view edge_run =
      std::string_view(edges_).substr(0, static_cast<size_t>(kTitleEdgeRun) - title.size());
  output.AppendAnsi(top_before_, title, top_after_, edge_run, g.top_right);
  output.AppendPlain(plain_top_before_, title, plain_top_after_, edge_run, g.top_right);
  output.EndRow();
  output.WriteRow(inside_row_, g.plain_inside_row);
}

void WindowEdges::WriteWindowBottom(OutputSet& output, std::string_view date,
                                    bool leading_printer_blank) const {
  const WindowGlyphs& g = Glyphs();
  if (leading_printer_blank) output.WritePrinter("");
  output.WriteRow(last_inside_row_, g.plain_inside_row);
  if (date.empty()) {
    output.WriteRow(bottom_, plain_bottom_);
    return;
  }
  date = CutTo(date, kWindowDateCut);
  const std::string_view edge_run =
      std::string_view(edges_).substr(0, static_cast<size_t>(kDateEdgeRun) - date.size());
  output.AppendAnsi(date_before_, date, date_after_, edge_run, corner_);
  output.AppendPlain(plain_date_before_, date, plain_date_after_, edge_run, g.bottom_right);
  output.EndRow();
}

void WindowEdges::WriteWindowPrompt(OutputSet& output) const {
  output.WritePrinter("");
  output.WritePrinter(printer_prompt_);
  output.WriteAnsi("");
  output.WritePlain("");
  output.WriteAnsi(prompt_);
  output.WritePlain(plain_prompt_);
}

WindowBodyRows::WindowBodyRows(const OutputSet& output, const NewsConfig& config)
    : replacements_(config.textBack()) {
  const WindowGlyphs& g = Glyphs();
  frame_.ansi_before =
      output.Border() + std::string(kAnsiIndent) + g.side + " " + output.Text();
  frame_.ansi_after = output.Border() + " " + g.side + std::string(kRowReset);
  frame_.plain_before = std::string(kPlainIndent) + g.side + " ";
  frame_.plain_after = " " + g.side;
}

void WindowBodyRows::WriteWindowBodyRow(OutputSet& output, std::string_view body_line) const {
  PlacedLine field = CutPlaced(CenterPlaced(CutTo(body_line, kBodyLineWidth), kFieldColumns), kFieldWidth);
  // A field rounded down to 68 gets its missing column in front, so every row is as wide.
  if (field.size() == kFieldWidth - 1) ++field.left;
  WriteBodyRow(output, frame_, field, replacements_);
}

}  // namespace bbs
