// The continuous form (/1): the whole bulletin as one long sheet of fan-fold paper, sprocket
// strips down both sides and a perforation across it every 22 counted rows.

#include <string>
#include <string_view>

#include "generator/layouts/body_row.h"
#include "generator/layouts/layout_pieces.h"
#include "generator/layouts/layouts.h"
#include "generator/output/placed_line.h"
#include "generator/reading/reading_loop.h"
#include "text/cp437.h"

namespace bbs {
namespace {

// The first title may fill the whole field; later ones are cut to kLaterTitleCut.
constexpr size_t kFirstTitleFieldCut = kFieldWidth;
constexpr size_t kDateCut = kFieldWidth;
// A perforation crosses the sheet every 22 counted rows, six times at most.
constexpr int kFoldEvery = 22;
constexpr int kLastFold = 132;
// The counter after the top of the sheet.
constexpr int kCounterAtTop = 4;
// The closing prompt is light grey on black, not red as in the other layouts.
constexpr std::string_view kGreyPromptLeadIn = "\x1B[0;37;40m";

// The fixed glyph texts of the sheet, in CP437.
struct SheetGlyphs {
  std::string strip = Utf8ToCp437("│ o │");
  std::string perforatedStrip = Utf8ToCp437("│.o.│");
  std::string top = Utf8ToCp437("┌───┬") + GlyphRun("─", kFieldColumns) + Utf8ToCp437("┬───┐");
  std::string bottom = Utf8ToCp437("└───┴") + GlyphRun("─", kFieldColumns) + Utf8ToCp437("┴───┘");
  // The plain files frame a title between two of these.
  std::string ruleRow = Utf8ToCp437("│ o ├") + GlyphRun("─", kFieldColumns) + Utf8ToCp437("┤ o │");
  std::string dots = std::string(kFieldWidth, '.');
  std::string blankField = std::string(kFieldWidth, ' ');
};

const SheetGlyphs& Glyphs() {
  static const SheetGlyphs glyphs;
  return glyphs;
}

class ContinuousFormSteps : public LayoutSteps {
 public:
  ContinuousFormSteps(const NewsConfig& config, OutputSet& output)
      : output_(output), glyphs_(Glyphs()), replacements_(config.textBack()) {
    const std::string& border = output.borderPair();
    strip_ = border + glyphs_.strip;
    headingEnd_ = strip_ + std::string(kRowReset);
    blankRow_ = strip_ + output.textPair() + glyphs_.blankField + headingEnd_;
    plainBlankRow_ = glyphs_.strip + glyphs_.blankField + glyphs_.strip;
    // The dots take borderFore on textBack.
    const std::string perforated_strip = border + glyphs_.perforatedStrip;
    perforationRow_ = perforated_strip + Sgr(config.borderFore() + ";" + config.textBack()) +
                      glyphs_.dots + perforated_strip + std::string(kRowReset);
    plainPerforationRow_ = glyphs_.perforatedStrip + glyphs_.dots + glyphs_.perforatedStrip;
    bodyFrame_.ansiBefore = strip_ + output.textPair();
    // Body rows end with a shorter reset than the heading and frame rows.
    bodyFrame_.ansiAfter = strip_ + std::string(kShortRowReset);
    bodyFrame_.plainBefore = glyphs_.strip;
    bodyFrame_.plainAfter = glyphs_.strip;
  }

  void TopOfBulletin(const TitleLine& first) override {
    Prepare(first, kFirstTitleFieldCut);
    output_.WriteFileHeader(Targets::AnsiPlainPrinter);
    output_.AppendAnsi(output_.borderPair(), glyphs_.top, kRowReset);
    output_.AppendPlain(glyphs_.top);
    output_.EndRow(Targets::AnsiPlainPrinter);
    counter_ = kCounterAtTop;
  }

  void ItemHeading() override {
    cuts.Title(*line_, titleField_.text.size());
    cuts.Date(*line_, dateField_.text.size());
    CountRow();
    // NEWS.ANS shows the heading by colour alone, the plain files between rules.
    output_.AppendAnsi(strip_, output_.headerPair(), titleField_, headingEnd_);
    output_.EndRow(Targets::Ansi);
    if (showDate_) {
      output_.AppendAnsi(strip_, output_.datePair(), dateField_, headingEnd_);
      output_.EndRow(Targets::Ansi);
    }
    output_.WriteLine(Targets::Ansi, blankRow_);

    WritePlainOnly(glyphs_.ruleRow);
    WritePlainOnly(titleField_);
    if (showDate_) WritePlainOnly(dateField_);
    WritePlainOnly(glyphs_.ruleRow);
    WritePlainOnly(plainBlankRow_);
    showDate_ = false;
  }

  void BodyLine(const ShownLine& line) override {
    PlacedLine field =
        line.left ? LeftPlaced(line.text, line.codes, kFieldWidth)
                  : FitPlaced(CenterPlaced(line.text, line.codes, kFieldColumns), kFieldWidth);
    field.codeStarts = line.codeStarts;
    CountRow();
    WriteBodyRow(output_, bodyFrame_, field, replacements_);
    cuts.Body(line, field.text.size());
  }

  void EndOfItem(ItemEnd) override {}

  void BetweenItems(const TitleLine& next) override {
    Prepare(next, kLaterTitleCut);
    // Not counted: it stands outside the item.
    output_.WriteRow(Targets::AnsiPlainPrinter, blankRow_, plainBlankRow_);
  }

  void EndOfBulletin() override {
    output_.AppendAnsi(output_.borderPair(), glyphs_.bottom, kRowReset);
    output_.AppendPlain(glyphs_.bottom);
    output_.EndRow(Targets::AnsiPlainPrinter);
    output_.WritePromptBlock(kGreyPromptLeadIn, kShortRowReset);
  }

 private:
  // The strings keep their room from item to item.
  void Prepare(const TitleLine& line, size_t title_cut) {
    line_ = &line;
    title_ = line.title;
    date_ = line.date;
    titleField_ = FitPlaced(CenterPlaced(CutTo(title_, title_cut), kFieldColumns), kFieldWidth);
    dateField_ = FitPlaced(CenterPlaced(CutTo(date_, kDateCut), kFieldColumns), kFieldWidth);
    showDate_ = !date_.empty();
  }

  // Counts a heading or body row and writes the perforation that stands before it.
  void CountRow() {
    ++counter_;
    if (counter_ % kFoldEvery == 0 && counter_ <= kLastFold) {
      output_.WriteRow(Targets::AnsiPlainPrinter, perforationRow_, plainPerforationRow_);
    }
  }

  // NEWS.ASC and the printer: rows the ANSI file shows by colour alone.
  void WritePlainOnly(std::string_view row) { output_.WriteLine(Targets::PlainPrinter, row); }
  void WritePlainOnly(const PlacedLine& field) {
    output_.AppendPlain(glyphs_.strip, field, glyphs_.strip);
    output_.EndRow(Targets::PlainPrinter);
  }

  OutputSet& output_;
  const SheetGlyphs& glyphs_;
  std::string strip_;       // the border pair + left or right strip
  std::string headingEnd_;  // right strip of a heading row, with its reset
  BodyRowFrame bodyFrame_;
  const CodeReplacements replacements_;
  std::string blankRow_;       // the empty sheet row, ANSI
  std::string plainBlankRow_;  // the empty sheet row, plain
  std::string perforationRow_;
  std::string plainPerforationRow_;
  const TitleLine* line_ = nullptr;  // while its item is written
  std::string title_;
  std::string date_;
  PlacedLine titleField_;  // in title_
  PlacedLine dateField_;   // in date_
  bool showDate_ = false;  // the item shows a date row
  int counter_ = 0;
};

}  // namespace

void WriteContinuousFormLayout(const NewsConfig& config, NewsTextReader& reader,
                               const TitleLine& first_title, OutputSet& output) {
  ContinuousFormSteps steps(config, output);
  RunReadingLoop(reader, first_title, steps);
}

}  // namespace bbs
