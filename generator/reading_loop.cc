#include "generator/reading_loop.h"

#include <string>

#include "generator/item_body.h"

namespace bbs {

void RunReadingLoop(NewsTextReader& reader, const TitleLine& first, LayoutSteps& steps) {
  ItemBody body(reader);
  const TitleLine* title = &first;
  bool any_shown = false;
  for (;;) {
    const ItemEnd end = body.Read();
    // An item left out writes nothing, so the ones around it meet as if it were not there.
    if (body.shown()) {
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
  }
  if (!any_shown) {
    const TitleLine no_news{std::string(kNoNewsTitle), "", 0};
    steps.TopOfBulletin(no_news);
    steps.ItemHeading();
  }
  steps.EndOfBulletin();
}

}  // namespace bbs
