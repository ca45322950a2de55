#include "generator/reading/reading_loop.h"

#include <algorithm>
#include <string>

#include "generator/reading/item_body.h"
#include "generator/reading/shown_items.h"
#include "text/cp437.h"

namespace bbs {

void CutWarnings::Cut(NewsLineNumber line, std::string_view what, std::string_view kept,
                      bool longer, size_t shown) const {
  if (warnings_ == nullptr || (shown >= kept.size() && !longer)) return;
  if (!warnings_->NextIsTold()) return warnings_->Untold();
  const std::string_view lost = kept.substr(std::min(shown, kept.size()));
  std::string text = std::string(what) + " cut after " + std::to_string(shown) +
                     " characters: \"..." + Cp437ToUtf8(lost.substr(0, kCutShown));
  if (longer || lost.size() > kCutShown) text += "...";
  text += '"';
  warnings_->AtLine(line, text);
}

void CutWarnings::Title(const TitleLine& line, size_t shown) const {
  Cut(line.lineNumber, "title", line.title, line.titleLonger, shown);
}

void CutWarnings::Date(const TitleLine& line, size_t shown) const {
  Cut(line.lineNumber, "date", line.date, line.dateLonger, shown);
}

void CutWarnings::Body(const ShownLine& line, size_t shown) const {
  if (line.wrapped) return;  // a wrapped line is broken into rows, never cut
  if (shown >= line.text.size() && line.beyond.empty() && !line.longer) return;
  // The text and what follows it lie one after the other.
  const std::string_view kept(line.text.data(), line.text.size() + line.beyond.size());
  Cut(line.lineNumber, "body line", kept, line.longer, shown);
}

void RunReadingLoop(NewsTextReader& reader, const TitleLine& first, LayoutSteps& steps) {
  steps.cuts = CutWarnings(&reader.warnings());
  ItemBody body(reader);
  const TitleLine* title = &first;
  bool any_shown = false;
  for (;;) {
    const ItemEnd end = body.Read();
    if (ItemTally* tally = reader.itemTally()) tally->Count(body.shown(), title->lineNumber);
    // An item left out writes nothing, so the ones around it meet as if it were not there.
    if (body.shown()) {
      if (ShownItemListener* listener = reader.itemListener()) {
        listener->Item(*title, body.shownFrom());
      }
      if (any_shown) {
        steps.BetweenItems(*title);
      } else {
        steps.TopOfBulletin(*title);
        any_shown = true;
      }
      steps.ItemHeading();
      body.WriteRows(steps);
      // A shown item keeps its own ending whatever follows it.
      if (end != ItemEnd::EndOfFile) steps.EndOfItem(end);
    }
    if (end == ItemEnd::EndOfFile || reader.AtEnd()) break;
    // After a line limit the next line is a title line whatever it holds, a separator too.
    title = &reader.ReadTitleLine();
    if (end == ItemEnd::LineLimit) {
      reader.warnings().AtLine(title->lineNumber,
                               "item of more than " + std::to_string(kMaxItemLines) +
                                   " body lines without a separator: this line is read as the "
                                   "next item's title");
    }
  }
  if (!any_shown) {
    const TitleLine no_news{std::string(kNoNewsTitle), "", 0};
    steps.TopOfBulletin(no_news);
    steps.ItemHeading();
  }
  steps.EndOfBulletin();
}

}  // namespace bbs
