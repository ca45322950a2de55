// The shadowed layout (/5) as steps of the reading loop: a shaded heading per item, the standard
// form's body rows, and one prompt at the very end; no page breaks between items.

#include "generator/layouts/shadowed_heading.h"

#include <string>
#include <string_view>

#include "generator/layouts/form_pieces.h"
#include "generator/layouts/layout_pieces.h"
#include "generator/layouts/layouts.h"
#include "generator/reading/reading_loop.h"

namespace bbs {
namespace {

class ShadowedSteps : public LayoutSteps {
 public:
  ShadowedSteps(const NewsConfig& config, OutputSet& output)
      : output_(output), bodyRows_(output, config) {}

  void TopOfBulletin(const TitleLine& first) override {
    Prepare(first, kShadowedFirstDateCut);
    output_.WriteFileHeader(Targets::AnsiPlainPrinter);
  }

  void ItemHeading() override {
    const ShadowedTabs shown = FitShadowedTabs(title_, date_);
    cuts.Title(*line_, shown.title.text.size());
    cuts.Date(*line_, shown.date.size());
    WriteShadowedHeading(output_, title_, date_, datePresent_);
    date_.clear();
  }

  void BodyLine(const ShownLine& line) override {
    cuts.Body(line, bodyRows_.WriteFormBodyRow(output_, line));
  }

  void EndOfItem(ItemEnd) override {}

  void BetweenItems(const TitleLine& next) override {
    Prepare(next, kShadowedLaterDateCut);
    output_.WriteLine(Targets::AnsiPlainPrinter, "");
  }

  void EndOfBulletin() override {
    output_.WritePromptBlock(RedPromptLeadIn(output_.board()), kRowReset);
  }

 private:
  void Prepare(const TitleLine& line, size_t date_cut) {
    line_ = &line;
    title_ = line.title;
    date_ = CutTo(line.date, date_cut);  // keeps its room from item to item
    datePresent_ = !date_.empty();
  }

  OutputSet& output_;
  const FormBodyRows bodyRows_;
  const TitleLine* line_ = nullptr;  // while its item is written
  std::string title_;
  std::string date_;
  bool datePresent_ = false;
};

}  // namespace

void WriteShadowedLayout(const NewsConfig& config, NewsTextReader& reader,
                         const TitleLine& first_title, OutputSet& output) {
  ShadowedSteps steps(config, output);
  RunReadingLoop(reader, first_title, steps);
}

}  // namespace bbs
