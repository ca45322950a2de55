// The windowed layout (/4) as steps of the reading loop: a window per item, each page closed by
// its window's bottom edge and a prompt, whatever ended the item.

#include "generator/layouts/windowed_pieces.h"

#include <string>
#include <string_view>

#include "generator/layouts/layouts.h"
#include "generator/reading/reading_loop.h"

namespace bbs {
namespace {

class WindowedSteps : public LayoutSteps {
 public:
  WindowedSteps(const NewsConfig& config, OutputSet& output)
      : output_(output), edges_(output), bodyRows_(output, config) {}

  // The printer gets its one file header line here; later pages clear only the callers' screens.
  void TopOfBulletin(const TitleLine& first) override {
    Prepare(first);
    output_.WriteFileHeader(Targets::AnsiPlainPrinter);
  }

  // The date waits for the window's bottom edge.
  void ItemHeading() override {
    cuts.Cut(lineNumber_, "title", title_, titleLonger_, edges_.WriteWindowTop(output_, title_));
  }

  void BodyLine(const ShownLine& line) override {
    cuts.Body(line, bodyRows_.WriteWindowBodyRow(output_, line));
  }

  void EndOfItem(ItemEnd) override {}

  void BetweenItems(const TitleLine& next) override {
    CloseWindow(/*leading_printer_blank=*/true);
    output_.WriteLine(Targets::AnsiPlain, "");
    output_.WriteFileHeader(Targets::AnsiPlain);
    Prepare(next);
  }

  void EndOfBulletin() override { CloseWindow(/*leading_printer_blank=*/false); }

 private:
  // The window's pieces cut the title and the date to what their tabs hold. The strings keep
  // their room from item to item.
  // The date is written once the reader has read the next title line: what the warning needs of
  // the line is kept here.
  void Prepare(const TitleLine& line) {
    title_ = line.title;
    date_ = line.date;
    lineNumber_ = line.lineNumber;
    titleLonger_ = line.titleLonger;
    dateLonger_ = line.dateLonger;
  }

  void CloseWindow(bool leading_printer_blank) {
    cuts.Cut(lineNumber_, "date", date_, dateLonger_,
             edges_.WriteWindowBottom(output_, date_, leading_printer_blank));
    date_.clear();
    edges_.WriteWindowPrompt(output_);
  }

  OutputSet& output_;
  const WindowEdges edges_;
  const WindowBodyRows bodyRows_;
  std::string title_;
  std::string date_;
  NewsLineNumber lineNumber_ = 0;
  bool titleLonger_ = false;
  bool dateLonger_ = false;
};

}  // namespace

void WriteWindowedLayout(const NewsConfig& config, NewsTextReader& reader,
                         const TitleLine& first_title, OutputSet& output) {
  WindowedSteps steps(config, output);
  RunReadingLoop(reader, first_title, steps);
}

}  // namespace bbs
