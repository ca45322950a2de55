/*
 * Writes the bulletin in a form where each title stands in a double-ruled box and the body lines
 * are centred beneath it. RunReadingLoop drives StandardFormSteps, which keeps the title and date
 * of the coming item until ItemHeading draws them. Rows are built in two versions, one with colour
 * sequences and one plain. The box is 79 columns wide throughout, so a change to one piece has to
 * be made up in another.
 */
#include "generator/standard_form_layout.h"

#include "generator/layout_pieces.h"
#include "generator/placed_line.h"
#include "generator/reading_loop.h"
#include "textscreen/cp437.h"

namespace bbs {
namespace {

constexpr size_t kFirstTitleCut = 75;
constexpr int kFirstTitleWidth = 75;
constexpr size_t kLaterTitleCut = 62;
constexpr size_t kFieldWidth = 69;
constexpr size_t kDateCut = 18;

// The fixed pieces of the title box, in CP437.
struct BoxGlyphs {
  std::string top = Utf8ToCp437("╒") + GlyphRun("═", 77) + Utf8ToCp437("╕");
  std::string side = Utf8ToCp437("│");
  std::string bottom = Utf8ToCp437("╘") + GlyphRun("═", 77) + Utf8ToCp437("╛");
  // The bottom edge with a date tab: the tab stands after 55 rules.
  std::string bottom_before_date = Utf8ToCp437("╘") + GlyphRun("═", 55) + Utf8ToCp437("╡");
  std::string date_tab_end = Utf8ToCp437("╞");
  std::string rule = Utf8ToCp437("═");
  std::string corner = Utf8ToCp437("╛");
};

// Built on the first call and shared by every box after it, so the glyphs are converted once.
const BoxGlyphs& Glyphs() {
  static const BoxGlyphs glyphs;
  return glyphs;
}

class StandardFormSteps : public LayoutSteps {
 public:
  StandardFormSteps(const NewsConfig& config, OutputSet& output)
      : config_(config), output_(output), body_rows_(output, config) {}

  void TopOfBulletin(const TitleLine& first) override {
    Prepare(first, true);
    output_.WriteFileHeader();
  }

  void ItemHeading() override {
    WriteTitleBox(output_, config_, title_field_, date_);
    // The date serves one heading only: another ItemHeading without a Prepare in between would
    // draw the bottom edge without a tab.
    date_.clear();
  }

  void BodyLine(std::string_view line) override { body_rows_.Write(output_, line); }

  void EndOfItem(ItemEnd) override {}

  void BetweenItems(const TitleLine& next) override {
    // The next item's title and date have to be in place before its ItemHeading, which takes no
    // arguments and reads them from the members.
    Prepare(next, false);
    output_.WriteRow("", "");
  }

  void EndOfBulletin() override { output_.WritePromptBlock(kRedPromptLeadIn, kRowReset); }

 private:
  void Prepare(const TitleLine& line, bool first_item) {
    title_field_ = MakeFormTitleField(line.title, first_item);
    date_ = CutTo(line.date, kDateCut);
  }

  const NewsConfig& config_;
  OutputSet& output_;
  const FormBodyRows body_rows_;
  std::string title_field_;
  std::string date_;
};

}  // namespace

std::string MakeFormTitleField(std::string_view title, bool first_item) {
  // The first title is centred in 75 columns but shown in 69, so it stands about three columns
  // further right than a later title of the same length, and a very long one loses its end.
  if (first_item) {
    // The centred text is 74 to 76 characters long; the box shows its first 69.
    std::string centred = CenterText(CutTo(title, kFirstTitleCut), kFirstTitleWidth);
    centred.resize(kFieldWidth);
    return centred;
  }
  std::string field = CenterText(CutTo(title, kLaterTitleCut), static_cast<int>(kFieldWidth));
  // Centring may come out a column off the full width; the box needs exactly 69 characters to keep
  // its right edge in line.
  field.resize(kFieldWidth, ' ');
  return field;
}

void WriteTitleBox(OutputSet& output, const NewsConfig& config, std::string_view title_field,
                   std::string_view date) {
  const BoxGlyphs& glyphs = Glyphs();
  const std::string& border = output.Border();
  output.WriteRow(border + glyphs.top + std::string(kRowReset), glyphs.top);

  // The row adds up to 79 like the edges: a side, 4 blanks, the 69 of the title field, 3 blanks
  // and 1 more, and a side.
  const std::string title_text = "    " + std::string(title_field) + "   ";
  // The right edge stands on a fixed black background, not on the border's own.
  output.WriteRow(border + glyphs.side + output.Header() + title_text + " " +
                      Sgr(config.borderFore() + ";40") + glyphs.side + std::string(kRowReset),
                  glyphs.side + title_text + " " + glyphs.side);

  // Cut again because callers other than StandardFormSteps may pass any date: one longer than 18
  // would make the unsigned subtraction below wrap around.
  date = CutTo(date, kDateCut);
  if (date.empty()) {
    output.WriteRow(border + glyphs.bottom + std::string(kRowReset), glyphs.bottom);
  } else {
    // The rules after the tab make up for a short date. One of 10 characters leaves 8 rules, and
    // the edge is 57 + 12 + 1 + 8 + 1 = 79 columns, as without a date.
    const std::string rest =
        Repeated(glyphs.rule, static_cast<int>(kDateCut - date.size())) + glyphs.corner;
    const std::string shown_date = " " + std::string(date) + " ";
    output.WriteRow(border + glyphs.bottom_before_date + output.Date() + shown_date + border +
                        glyphs.date_tab_end + rest + std::string(kRowReset),
                    glyphs.bottom_before_date + shown_date + glyphs.date_tab_end + rest);
  }
  output.WriteRow("", "");
}

// The text colour is copied into the frames here, so the rows keep the colour that output had at
// construction.
FormBodyRows::FormBodyRows(const OutputSet& output, const NewsConfig& config)
    : replacements_(config.textBack()) {
  const std::string margin(5, ' ');
  frame_.ansi_before = output.Text() + margin;
  frame_.ansi_after = margin + std::string(kRowReset);
  frame_.plain_before = margin;
  frame_.plain_after = margin;
  narrow_frame_ = frame_;
  // A 68-character field gets one more blank before the reset, so the coloured row still fills 5 +
  // 69 + 5 = 79 columns. The plain row stays one shorter.
  narrow_frame_.ansi_after = margin + " " + std::string(kRowReset);
}

void FormBodyRows::Write(OutputSet& output, std::string_view body_line) const {
  const PlacedLine field =
      CutPlaced(CenterPlaced(body_line, static_cast<int>(kFieldWidth)), kFieldWidth);
  WriteBodyRow(output, field.size() == kFieldWidth - 1 ? narrow_frame_ : frame_, field,
               replacements_);
}

void WriteStandardFormLayout(const NewsConfig& config, NewsTextReader& reader,
                             const TitleLine& first_title, OutputSet& output) {
  StandardFormSteps steps(config, output);
  RunReadingLoop(reader, first_title, steps);
}

}  // namespace bbs
