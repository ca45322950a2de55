#include "generator/layouts/form_pieces.h"

#include "generator/layouts/layout_pieces.h"
#include "generator/output/placed_line.h"
#include "text/cp437.h"

namespace bbs {
namespace {

// The first title is centred in a span wider than the field, and cut to that span first; the box
// shows the span's first 69 columns.
constexpr size_t kFirstTitleSpanWidth = 75;
constexpr int kFirstTitleSpanColumns = static_cast<int>(kFirstTitleSpanWidth);
constexpr size_t kDateCut = 18;

// The fixed pieces of the title box, in CP437.
struct BoxGlyphs {
  std::string top = Utf8ToCp437("╒") + GlyphRun("═", 77) + Utf8ToCp437("╕");
  std::string side = Utf8ToCp437("│");
  std::string bottom = Utf8ToCp437("╘") + GlyphRun("═", 77) + Utf8ToCp437("╛");
  // The bottom edge with a date tab: the tab stands after 55 rules.
  std::string bottomBeforeDate = Utf8ToCp437("╘") + GlyphRun("═", 55) + Utf8ToCp437("╡");
  std::string dateTabEnd = Utf8ToCp437("╞");
  std::string rule = Utf8ToCp437("═");
  std::string corner = Utf8ToCp437("╛");
};

const BoxGlyphs& Glyphs() {
  static const BoxGlyphs glyphs;
  return glyphs;
}

}  // namespace

void FormHeading::Prepare(const TitleLine& line, bool first_item) {
  line_ = &line;
  title_ = line.title;
  titleField_ = MakeFormTitleField(title_, first_item);
  date_ = line.date;
}

PlacedLine MakeFormTitleField(std::string_view title, bool first_item) {
  if (first_item) {
    // The centred text is 74 to 76 characters long; the box shows its first 69.
    return CutPlaced(CenterPlaced(CutTo(title, kFirstTitleSpanWidth), kFirstTitleSpanColumns),
                     kFieldWidth);
  }
  return FitPlaced(CenterPlaced(CutTo(title, kLaterTitleCut), kFieldColumns), kFieldWidth);
}

TitleBoxes::TitleBoxes(const OutputSet& output) {
  const BoxGlyphs& glyphs = Glyphs();
  const std::string& border = output.borderPair();
  const std::string reset(kRowReset);
  top_ = border + glyphs.top + reset;
  plainTop_ = glyphs.top;
  // Both sides in the border's own pair: a side on any other background would leave a notch.
  titleBefore_ = border + glyphs.side + output.headerPair() + "    ";
  titleAfter_ = "    " + border + glyphs.side + reset;
  plainTitleBefore_ = glyphs.side + "    ";
  plainTitleAfter_ = "    " + glyphs.side;
  bottom_ = border + glyphs.bottom + reset;
  plainBottom_ = glyphs.bottom;
  dateBefore_ = border + glyphs.bottomBeforeDate + output.datePair() + " ";
  dateAfter_ = " " + border + glyphs.dateTabEnd;
  plainDateBefore_ = glyphs.bottomBeforeDate + " ";
  plainDateAfter_ = " " + glyphs.dateTabEnd;
  rules_ = Repeated(glyphs.rule, static_cast<int>(kDateCut));
  corner_ = glyphs.corner + reset;
  plainCorner_ = glyphs.corner;
}

size_t TitleBoxes::WriteTitleBox(OutputSet& output, const PlacedLine& title_field,
                                 std::string_view date) const {
  output.WriteRow(Targets::AnsiPlainPrinter, top_, plainTop_);

  output.AppendAnsi(titleBefore_, title_field, titleAfter_);
  output.AppendPlain(plainTitleBefore_, title_field, plainTitleAfter_);
  output.EndRow(Targets::AnsiPlainPrinter);

  date = CutTo(date, kDateCut);
  if (date.empty()) {
    output.WriteRow(Targets::AnsiPlainPrinter, bottom_, plainBottom_);
  } else {
    const std::string_view rest = std::string_view(rules_).substr(0, kDateCut - date.size());
    output.AppendAnsi(dateBefore_, date, dateAfter_, rest, corner_);
    output.AppendPlain(plainDateBefore_, date, plainDateAfter_, rest, plainCorner_);
    output.EndRow(Targets::AnsiPlainPrinter);
  }
  output.WriteLine(Targets::AnsiPlainPrinter, "");
  return date.size();
}

FormBodyRows::FormBodyRows(const OutputSet& output, const NewsConfig& config)
    : replacements_(config.textBack()) {
  const std::string margin(5, ' ');
  frame_.ansiBefore = output.textPair() + margin;
  frame_.ansiAfter = margin + std::string(kRowReset);
  frame_.plainBefore = margin;
  frame_.plainAfter = margin;
  narrowFrame_ = frame_;
  narrowFrame_.ansiAfter = margin + " " + std::string(kRowReset);
}

size_t FormBodyRows::WriteFormBodyRow(OutputSet& output, const ShownLine& body_line) const {
  // A line set from the first column fills the field, so only a centred one can be narrow.
  PlacedLine field =
      body_line.left
          ? LeftPlaced(body_line.text, body_line.codes, kFieldWidth)
          : CutPlaced(CenterPlaced(body_line.text, body_line.codes, kFieldColumns), kFieldWidth);
  field.codeStarts = body_line.codeStarts;
  WriteBodyRow(output, field.size() == kFieldWidth - 1 ? narrowFrame_ : frame_, field,
               replacements_);
  return field.text.size();
}

}  // namespace bbs
