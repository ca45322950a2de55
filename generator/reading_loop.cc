#include "generator/reading_loop.h"

namespace bbs {

void RunReadingLoop(NewsTextReader& reader, const TitleLine& first, LayoutSteps& steps) {
  steps.TopOfBulletin(first);
  for (;;) {
    steps.ItemHeading();

    ItemEnd end = ItemEnd::LineLimit;
    for (int n = 1; n <= kMaxItemLines; ++n) {
      if (reader.AtEnd()) {
        end = ItemEnd::EndOfFile;
        break;
      }
      const bbs::BodyLine& line = reader.ReadBodyLine();
      if (line.separator) {
        end = ItemEnd::Separator;
        break;
      }
      steps.BodyLine(line.text);
    }
    if (end == ItemEnd::EndOfFile) break;

    // Told before the reader looks further, so that a closing separator still ends its item.
    steps.EndOfItem(end);
    if (reader.AtEnd()) break;
    // After a line limit the next line is a title line whatever it holds, a separator too.
    steps.BetweenItems(reader.ReadTitleLine());
  }
  steps.EndOfBulletin();
}

}  // namespace bbs
