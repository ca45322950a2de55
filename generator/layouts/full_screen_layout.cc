// The full screen layout (/3): the standard form's title box and body rows, one item per page.
// Each page opens with the file header, which clears the caller's screen; a separator ends its
// page with a prompt, so the caller reads one item at a time.

#include <string>
#include <string_view>

#include "generator/layouts/form_pieces.h"
#include "generator/layouts/layout_pieces.h"
#include "generator/layouts/layouts.h"
#include "generator/reading/reading_loop.h"

namespace bbs {
namespace {

class FullScreenSteps : public LayoutSteps {
 public:
  FullScreenSteps(const NewsConfig& config, OutputSet& output)
      : output_(output), titleBoxes_(output), bodyRows_(output, config) {}

  void TopOfBulletin(const TitleLine& first) override {
    heading_.Prepare(first, /*first_item=*/true);
  }

  void ItemHeading() override {
    output_.WriteFileHeader(Targets::AnsiPlainPrinter);
    const size_t date_shown =
        titleBoxes_.WriteTitleBox(output_, heading_.titleField(), heading_.date());
    cuts.Title(heading_.line(), heading_.titleField().text.size());
    cuts.Date(heading_.line(), date_shown);
    heading_.ClearDate();
  }

  void BodyLine(const ShownLine& line) override {
    cuts.Body(line, bodyRows_.WriteFormBodyRow(output_, line));
  }

  // A page ended by the line limit runs on to the next page without a prompt.
  void EndOfItem(ItemEnd end) override {
    if (end == ItemEnd::Separator) WritePagePrompt();
  }

  void BetweenItems(const TitleLine& next) override {
    heading_.Prepare(next, /*first_item=*/false);
    output_.WriteLine(Targets::AnsiPlainPrinter, "");
  }

  // Also after a separator's own prompt: the text then ends with two prompts in a row.
  void EndOfBulletin() override { WritePagePrompt(); }

 private:
  void WritePagePrompt() {
    output_.WritePromptBlock(RedPromptLeadIn(output_.board()), kShortRowReset);
  }

  OutputSet& output_;
  const TitleBoxes titleBoxes_;
  const FormBodyRows bodyRows_;
  FormHeading heading_;
};

}  // namespace

void WriteFullScreenLayout(const NewsConfig& config, NewsTextReader& reader,
                           const TitleLine& first_title, OutputSet& output) {
  FullScreenSteps steps(config, output);
  RunReadingLoop(reader, first_title, steps);
}

}  // namespace bbs
