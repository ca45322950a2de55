/*
 * Pins the wording that ends a check: single clauses made from counts, sizes and names, the line
 * that joins them with semicolons, and the bytes that go to standard output.
 */
#include "generator/run/check_summary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bbs {
namespace {

TEST(CheckSummaryTest, TheItemsClauseSaysHowManyShowAndWhichAreLeftOut) {
  // The number left out is items less shown, and lines may name fewer: in the last case 14 - 1 =
  // 13 are out but ten lines are given, so the clause ends with "and 3 more".
  const auto tally = [](size_t items, size_t shown, std::vector<NewsLineNumber> lines) {
    ItemTally counted;
    counted.items = items;
    counted.shown = shown;
    counted.leftOutLines = std::move(lines);
    return counted;
  };
  const struct {
    ItemTally tally;
    std::string clause;
  } cases[] = {
      {tally(1, 1, {}), "1 item, shown"},
      {tally(3, 3, {}), "3 items, all shown"},
      {tally(3, 2, {9}), "3 items, 2 shown, 1 left out by its dates (line 9)"},
      {tally(2, 0, {1, 4}), "2 items, none shown, 2 left out by their dates (lines 1, 4)"},
      {tally(14, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}),
       "14 items, 1 shown, 13 left out by their dates (lines 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, and 3 "
       "more)"},
  };
  for (const auto& c : cases) EXPECT_EQ(ItemsClause(c.tally), c.clause);
}

TEST(CheckSummaryTest, TheLineJoinsItsClauses) {
  CheckSummary summary;
  summary.Add("2 items, all shown");
  summary.Add(FileSizesClause({{"NEWS.ANS", 1}, {"NEWS.ASC", 300}}));
  summary.Add(CopiesClause("/srv/bbs/text", {"news.ans", "news.asc"}));
  EXPECT_EQ(summary.Line(),
            "bravik --check: 2 items, all shown; NEWS.ANS 1 byte, NEWS.ASC 300 bytes; copies to "
            "/srv/bbs/text as news.ans, news.asc");
}

// Standard output takes it as the program's other text: code page 437, and no control byte of a
// host path ever reaches the terminal.
TEST(CheckSummaryTest, TheOutputShowsControlBytes) {
  // C3 A9, two bytes of UTF-8, become the one byte 82; ESC and BEL become four visible characters
  // each, and a newline is added.
  EXPECT_EQ(SummaryOutput("to /srv/caf\xC3\xA9\x1B[2J\x07"), "to /srv/caf\x82\\x1B[2J\\x07\n");
}

}  // namespace
}  // namespace bbs
