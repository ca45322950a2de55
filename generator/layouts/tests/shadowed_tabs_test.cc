// The cuts of a shadowed heading's title and date: a long title leaves the date less room.
#include <gtest/gtest.h>

#include <string>

#include "generator/layouts/shadowed_heading.h"

namespace bbs {
namespace {

struct TabCase {
  const char* what;
  std::string title;
  std::string date;  // as the title line's first cut left it
  std::string expectedTitle;
  std::string expectedDate;
};

// The date's room is 65 less the lengths of the cut title and of the date itself, so the date's
// own length counts against it.
TEST(FitShadowedTabsTest, CutsTheDateByBothLengthsAndWidensShortTitles) {
  const std::string title45(45, 'T');
  const std::string title30(30, 't');
  // With a 30-character title and an 18-character date, 65 - 30 - 18 leaves 17. The 48-character
  // title must be cut first: uncut, 65 - 48 - 20 would fall below zero. Blanks are added in pairs,
  // so an empty title grows 0, 2, 4, 6 and passes five.
  const TabCase cases[] = {
      {"5 + 2 x 8 <= 65: the date stays whole", "Hello", "01.02.95", "Hello", "01.02.95"},
      {"45 + 20: nothing of the date is left", title45, "Mon 06.03.1995 20:00", title45, ""},
      {"30 + 18: 17 of the date remain", title30, "Sat 04.03 at 20:00", title30,
       "Sat 04.03 at 20:0"},
      {"45 + 18: 2 of the date remain", title45, "18 characters date", title45, "18"},
      {"a title beyond 45 is cut before the date's room is taken", title45 + "xyz",
       "Mon 06.03.1995 20:00", title45, ""},
      {"an empty title becomes six blanks", "", "07.03.1995", "      ", "07.03.1995"},
      {"a one-character title becomes five characters", "A", "", "  A  ", ""},
      {"a three-character title gets one blank on each side", "New", "", " New ", ""},
      {"four characters become six", "News", "", " News ", ""},
  };
  for (const TabCase& c : cases) {
    const ShadowedTabs tabs = FitShadowedTabs(c.title, c.date);
    // The widening is held as blank counts beside the text, so the shown title is put together
    // here before comparing.
    const std::string title = std::string(tabs.title.left, ' ') + std::string(tabs.title.text) +
                              std::string(tabs.title.right, ' ');
    EXPECT_EQ(title, c.expectedTitle) << c.what;
    EXPECT_EQ(tabs.date, c.expectedDate) << c.what;
  }
}

}  // namespace
}  // namespace bbs
