// The standard form (/2): a title box per item, the body indented by five columns, one prompt
// at the end.
#include "generator/layouts/form_pieces.h"
#include "generator/layouts/layout_pieces.h"
#include "generator/layouts/layouts.h"
#include "generator/reading/reading_loop.h"

namespace bbs {
namespace {

// Holds one item's heading at a time: TopOfBulletin or BetweenItems fills heading_, and
// ItemHeading then draws the box from it.
class StandardFormSteps : public LayoutSteps {
 public:
  StandardFormSteps(const NewsConfig& config, OutputSet& output)
      : output_(output), titleBoxes_(output), bodyRows_(output, config) {}

  void TopOfBulletin(const TitleLine& first) override {
    heading_.Prepare(first, true);
    output_.WriteFileHeader(Targets::AnsiPlainPrinter);
  }

  void ItemHeading() override {
    // Writing the box returns how much of the date it showed, which the date's cut report needs.
    // The title's count comes from the field, already cut: a 70-character title reports 62.
    const size_t date_shown =
        titleBoxes_.WriteTitleBox(output_, heading_.titleField(), heading_.date());
    cuts.Title(heading_.line(), heading_.titleField().text.size());
    cuts.Date(heading_.line(), date_shown);
    heading_.ClearDate();
  }

  void BodyLine(const ShownLine& line) override {
    // The row is written while the argument is evaluated, so dropping the cuts call would drop the
    // row too.
    cuts.Body(line, bodyRows_.WriteFormBodyRow(output_, line));
  }

  void EndOfItem(ItemEnd) override {}

  void BetweenItems(const TitleLine& next) override {
    // A later item gets just an empty line before it, with no prompt or new file header.
    heading_.Prepare(next, false);
    output_.WriteLine(Targets::AnsiPlainPrinter, "");
  }

  void EndOfBulletin() override {
    output_.WritePromptBlock(RedPromptLeadIn(output_.board()), kRowReset);
  }

 private:
  OutputSet& output_;
  const TitleBoxes titleBoxes_;
  const FormBodyRows bodyRows_;
  FormHeading heading_;
};

}  // namespace

void WriteStandardFormLayout(const NewsConfig& config, NewsTextReader& reader,
                             const TitleLine& first_title, OutputSet& output) {
  // The first title line has already been read, so the loop takes it separately from the reader.
  StandardFormSteps steps(config, output);
  RunReadingLoop(reader, first_title, steps);
}

}  // namespace bbs
