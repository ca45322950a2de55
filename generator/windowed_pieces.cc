// The rows of a window: its top edge with the title tab, body rows, bottom edge with the date
// tab, and the prompt under it.

#include <string>
#include <string_view>

#include "generator/layout_pieces.h"
#include "generator/news_text_reader.h"
#include "generator/placed_line.h"
#include "generator/windowed_layout.h"
#include "textscreen/cp437.h"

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

std::string Indented(std::string_view row) { return std::string(kPlainIndent) + std::string(row); }

}  // namespace

void WriteWindowTop(OutputSet& output, const NewsConfig& config, std::string_view title) {
  const WindowGlyphs& g = Glyphs();
  title = CutTo(title, kWindowTitleCut);
  const std::string edge_run = Repeated(g.edge, kTitleEdgeRun - static_cast<int>(title.size()));
  const std::string title_text = " " + std::string(title) + " ";
  // The right part of the edge stands on black; the row keeps that colour for the row under it.
  output.WriteRow(std::string(kAnsiIndent) + output.Border() + g.tab_left + output.Header() +
                      title_text + Sgr(config.borderFore() + ";40") + g.tab_right + edge_run +
                      g.top_right,
                  Indented(g.tab_left + title_text + g.tab_right + edge_run + g.top_right));
  output.WriteRow(std::string(kAnsiIndent) + g.ansi_sides, g.plain_inside_row);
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

void WindowBodyRows::Write(OutputSet& output, std::string_view body_line) const {
  PlacedLine field = CutPlaced(CenterPlaced(CutTo(body_line, kBodyLineWidth), 69), 69);
  // A field rounded down to 68 gets its missing column in front, so every row is as wide.
  if (field.size() == 68) ++field.left;
  WriteBodyRow(output, frame_, field, replacements_);
}

void WriteWindowBottom(OutputSet& output, const NewsConfig&, std::string_view date,
                       bool leading_printer_blank) {
  const WindowGlyphs& g = Glyphs();
  if (leading_printer_blank) output.WritePrinter("");
  // The indent comes before the colour here, unlike in the body rows.
  const std::string ansi_start = std::string(kAnsiIndent) + output.Border();
  output.WriteRow(ansi_start + g.ansi_sides, g.plain_inside_row);
  if (date.empty()) {
    output.WriteRow(ansi_start + g.dateless_bottom + std::string(kRowReset),
                    Indented(g.dateless_bottom));
    return;
  }
  date = CutTo(date, kWindowDateCut);
  const std::string edge_run = Repeated(g.edge, kDateEdgeRun - static_cast<int>(date.size()));
  const std::string date_text = " " + std::string(date) + " ";
  output.WriteRow(ansi_start + g.date_tab_left + output.Date() + date_text + output.Border() +
                      g.tab_right + edge_run + g.bottom_right + std::string(kRowReset),
                  Indented(g.date_tab_left + date_text + g.tab_right + edge_run + g.bottom_right));
}

void WriteWindowPrompt(OutputSet& output) {
  output.WritePrinter("");
  output.WritePrinter(std::string(46, ' ') + "Press [ENTER] to continue:");
  output.WriteAnsi("");
  output.WritePlain("");
  output.WriteAnsi("\x1B[49C" + std::string(kRedPromptLeadIn) +
                   "Press [ENTER] to continue: \x03\x01" + std::string(kRowReset));
  output.WritePlain(std::string(43, ' ') + "Press [ENTER] to continue: \x03\x01");
}

}  // namespace bbs
