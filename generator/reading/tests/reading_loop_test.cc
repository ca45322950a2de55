#include "generator/reading/reading_loop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/reading/shown_items.h"
#include "testing/memory_input_file.h"

namespace bbs {
namespace {

// Writes down every step the loop calls, one short word each.
class RecordingSteps : public LayoutSteps {
 public:
  void TopOfBulletin(const TitleLine& first) override { log += "top[" + Title(first) + "] "; }
  void ItemHeading() override { log += "heading "; }
  void BodyLine(const ShownLine& line) override {
    log += std::string(line.left ? "left[" : "body[") + std::string(line.text) + "] ";
  }
  void EndOfItem(ItemEnd end) override {
    log += end == ItemEnd::Separator   ? "end:separator "
           : end == ItemEnd::LineLimit ? "end:limit "
                                       : "end:eof ";
  }
  void BetweenItems(const TitleLine& next) override { log += "next[" + Title(next) + "] "; }
  void EndOfBulletin() override { log += "bottom"; }

  std::string log;

 private:
  static std::string Title(const TitleLine& line) { return line.title + "|" + line.date; }
};

// The day the life spans below are judged by.
constexpr CalendarDate kToday{2026, 6, 15};

// piece: how many bytes each read of the file gives, so that lines held from an item lie
// across the reader's blocks.
std::string StepsFor(const std::string& text, size_t piece = MemoryInputFile::kWhole) {
  NewsTextReader reader(std::make_unique<MemoryInputFile>(text, piece));
  reader.SetRunDate(kToday);
  TitleLine first = reader.ReadTitleLine();
  RecordingSteps steps;
  RunReadingLoop(reader, first, steps);
  return steps.log;
}

// Numbered body lines "1" to "count", each ended by CR LF.
std::string NumberedLines(int count) {
  std::string lines;
  for (int i = 1; i <= count; ++i) lines += std::to_string(i) + "\r\n";
  return lines;
}

struct LoopCase {
  const char* name;
  std::string text;
  std::string steps;
};

class ReadingLoop : public testing::TestWithParam<LoopCase> {};

TEST_P(ReadingLoop, CallsTheLayoutStepsInOrder) {
  EXPECT_EQ(StepsFor(GetParam().text), GetParam().steps);
}

INSTANTIATE_TEST_SUITE_P(
    NewsText, ReadingLoop,
    testing::Values(
        LoopCase{"TitleOnly", "Only|1.1\r\n", "top[Only|1.1] heading bottom"},
        LoopCase{"TitleWithoutLineEnd", "Only", "top[Only|] heading bottom"},
        LoopCase{"SeparatorRightAfterTitle", "A\r\n/***/\r\nB\r\nb\r\n",
                 "top[A|] heading end:separator next[B|] heading body[b] bottom"},
        LoopCase{"LastLineSeparatorOpensNoItem", "A\r\na\r\n\\***\\\r\n",
                 "top[A|] heading body[a] end:separator bottom"},
        LoopCase{"TwoSeparatorsInARow", "A\r\na\r\n/***/\r\n/***/\r\nb\r\n",
                 "top[A|] heading body[a] end:separator next[/***/|] heading body[b] bottom"},
        LoopCase{"SeparatorWithBlankIsBody", "A\r\n/***/ \r\n/**/\r\n",
                 "top[A|] heading body[/***/ ] body[/**/] bottom"},
        LoopCase{"EmptyLineIsBody", "A\r\n\r\nb\r\n", "top[A|] heading body[] body[b] bottom"},
        LoopCase{"DateOfEachItemItsOwn", "A|1\r\n/***/\r\nB\r\n",
                 "top[A|1] heading end:separator next[B|] heading bottom"}),
    [](const testing::TestParamInfo<LoopCase>& test) { return test.param.name; });

std::string BodySteps(int from, int to) {
  std::string steps;
  for (int i = from; i <= to; ++i) steps += "body[" + std::to_string(i) + "] ";
  return steps;
}

TEST(ReadingLoopLimit, The101stLineIsTheNextTitleLine) {
  std::string text = "A\r\n" + NumberedLines(100) + "New|date\r\n102\r\n";
  EXPECT_EQ(StepsFor(text), "top[A|] heading " + BodySteps(1, 100) +
                                "end:limit next[New|date] heading body[102] bottom");
}

TEST(ReadingLoopLimit, AfterTheLimitEvenASeparatorIsATitle) {
  std::string text = "A\r\n" + NumberedLines(100) + "\\***\\\r\nbody\r\n";
  EXPECT_EQ(StepsFor(text), "top[A|] heading " + BodySteps(1, 100) +
                                "end:limit next[\\***\\|] heading body[body] bottom");
}

TEST(ReadingLoopLimit, ExactlyAHundredLinesEndTheBulletin) {
  EXPECT_EQ(StepsFor("A\r\n" + NumberedLines(100)),
            "top[A|] heading " + BodySteps(1, 100) + "end:limit bottom");
}

// Items as the layouts see them when the text holds directive lines.
class DirectiveLoop : public testing::TestWithParam<LoopCase> {};

TEST_P(DirectiveLoop, CallsTheStepsOfTheItemsThatShow) {
  // Whole, and read in pieces so small that every held line lies across blocks.
  for (size_t piece : {MemoryInputFile::kWhole, size_t{1}, size_t{3}, size_t{7}}) {
    EXPECT_EQ(StepsFor(GetParam().text, piece), GetParam().steps) << "read size " << piece;
  }
}

INSTANTIATE_TEST_SUITE_P(
    NewsText, DirectiveLoop,
    testing::Values(
        LoopCase{"DirectiveLinesAreNeverShown", "A\n^@LEFT\nl1\n^@CENTER\nc1\n",
                 "top[A|] heading left[l1] body[c1] bottom"},
        LoopCase{"AlignmentEndsWithTheItem", "A\n^@LEFT\na\n/***/\nB\nb\n",
                 "top[A|] heading left[a] end:separator next[B|] heading body[b] bottom"},
        LoopCase{"UntilAfterTheBodyStillLeavesTheItemOut",
                 "A|1\na\n^@UNTIL 2026-06-14\n/***/\nB|2\nb\n", "top[B|2] heading body[b] bottom"},
        LoopCase{"TheFirstShownItemIsTheFirst",
                 "A\n^@FROM 2026-06-16\na\n/***/\nB|d\nb\n/***/\nC\nc\n",
                 "top[B|d] heading body[b] end:separator next[C|] heading body[c] bottom"},
        LoopCase{"AShownItemKeepsItsEndingBeforeALeftOutOne",
                 "A\na\n/***/\nB\n^@UNTIL 01.01.2026\nb\n",
                 "top[A|] heading body[a] end:separator bottom"},
        LoopCase{"LeftOutBetweenTwoShown", "A\na\n/***/\nB\n^@UNTIL 2026-01-01\nb\n/***/\nC\nc\n",
                 "top[A|] heading body[a] end:separator next[C|] heading body[c] bottom"},
        LoopCase{"TheDayItselfShowsAtBothEnds", "A\n^@FROM 2026-06-15\n^@UNTIL 15.06.2026\na\n",
                 "top[A|] heading body[a] bottom"},
        LoopCase{"EverySpanMustHold", "A\n^@FROM 2026-01-01\n^@FROM 2026-07-01\na\n/***/\nB\n",
                 "top[B|] heading bottom"},
        LoopCase{"ABadDateLeavesTheItemShown", "A\n^@UNTIL 2026-02-30\na\n",
                 "top[A|] heading body[a] bottom"},
        LoopCase{"NothingShowsNoNewsToday",
                 "A|1\na\n^@UNTIL 2026-06-14\n/***/\nB\n^@FROM 2027-01-01\n",
                 "top[No news today|] heading bottom"},
        LoopCase{"ATitleIsNeverADirective", "^@UNTIL 2000-01-01\nb\n",
                 "top[^@UNTIL 2000-01-01|] heading body[b] bottom"},
        LoopCase{"ADirectiveWithBlanksBeforeItIsABodyLine", "A\n ^@LEFT\n",
                 "top[A|] heading body[ ^@LEFT] bottom"},
        LoopCase{"AWrappedLineGivesItsRows",
                 "A\n^@WRAP\n" + std::string(69, 'x') + " yy\nshort\n^@NOWRAP\n" +
                     std::string(75, 'z') + "\n",
                 "top[A|] heading body[" + std::string(69, 'x') + "] body[yy] body[short] body[" +
                     std::string(70, 'z') + "] bottom"},
        LoopCase{"LeftAndWrappedTogether", "A\n^@LEFT\n^@WRAP\n" + std::string(70, 'x') + "\n",
                 "top[A|] heading left[" + std::string(69, 'x') + "] left[x] bottom"}),
    [](const testing::TestParamInfo<LoopCase>& test) { return test.param.name; });

std::string LeftSteps(int from, int to) {
  std::string steps;
  for (int i = from; i <= to; ++i) steps += "left[" + std::to_string(i) + "] ";
  return steps;
}

TEST(DirectiveLoopLimit, DirectiveLinesDoNotCountToTheLimit) {
  const std::string text = "A\n^@LEFT\n" + NumberedLines(50) + "^@WRAP\n" +
                           NumberedLines(100).substr(NumberedLines(50).size()) + "T\nx\n";
  EXPECT_EQ(StepsFor(text),
            "top[A|] heading " + LeftSteps(1, 100) + "end:limit next[T|] heading body[x] bottom");
}

TEST(DirectiveLoopLimit, AfterTheHundredthShownLineADirectiveIsATitle) {
  const std::string text = "A\n" + NumberedLines(100) + "^@UNTIL 2000-01-01\nx\n";
  EXPECT_EQ(StepsFor(text), "top[A|] heading " + BodySteps(1, 100) +
                                "end:limit next[^@UNTIL 2000-01-01|] heading body[x] bottom");
}

TEST(DirectiveLoopLimit, ALeftOutItemEndsAtItsLimitToo) {
  const std::string text = "A\n^@UNTIL 2000-01-01\n" + NumberedLines(100) + "B\nb\n";
  EXPECT_EQ(StepsFor(text, 5), "top[B|] heading body[b] bottom");
}

TEST(DirectiveLoopLimit, AWrappedLineIsOneLineOfTheHundred) {
  const std::string long_line = std::string(69, 'w') + " " + std::string(10, 'w');
  const std::string text = "A\n^@WRAP\n" + long_line + "\n" + NumberedLines(99) + "T\n";
  EXPECT_EQ(StepsFor(text), "top[A|] heading body[" + std::string(69, 'w') + "] body[" +
                                std::string(10, 'w') + "] " + BodySteps(1, 99) +
                                "end:limit next[T|] heading bottom");
}

// Writes down what a feed hears: each item with its FROM day, each line with its form.
class RecordingItems : public ShownItemListener {
 public:
  void Item(const TitleLine& title, std::optional<CalendarDate> from) override {
    log += "item[" + title.title + "|" + title.date + "]";
    if (from) log += "from" + std::to_string(from->year) + "-" + std::to_string(from->day);
    log += " ";
  }
  void BodyLine(std::string_view text, bool wrapped) override {
    log += std::string(wrapped ? "wrapped[" : "line[") + std::string(text) + "] ";
  }
  std::string log;
};

// The feeds hear the items the layouts get, in their order, and nothing of the ones left out or
// of "No news today"; a wrapped line comes whole, another one with the characters it keeps, and
// an item's FROM day is the latest of its FROM lines wherever they stand.
TEST(ShownItems, TheListenerHearsTheItemsThatShowAsTheyAreHeld) {
  const std::string wrapped = std::string(69, 'w') + " " + std::string(10, 'w');
  const struct {
    const char* name;
    std::string text;
    std::string heard;
  } cases[] = {
      {"items and lines",
       "A|1.1\n^@FROM 2026-06-03\na\n^@WRAP\n" + wrapped + "\n^@FROM 2026-06-01\n/***/\n" +
           "Gone\n^@UNTIL 2026-06-14\ng\n/***/\nB\n" + std::string(75, 'b') + "\n",
       "item[A|1.1]from2026-3 line[a] wrapped[" + wrapped + "] item[B|] line[" +
           std::string(70, 'b') + "] "},
      {"nothing shows", "Gone\n^@FROM 2026-07-01\ng\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    NewsTextReader reader(std::make_unique<MemoryInputFile>(c.text, 7));
    reader.SetRunDate(kToday);
    RecordingItems items;
    reader.SetItemListener(&items);
    TitleLine first = reader.ReadTitleLine();
    RecordingSteps steps;
    RunReadingLoop(reader, first, steps);
    EXPECT_EQ(items.log, c.heard);
  }
}

// The tally a reading of text leaves.
ItemTally TallyOf(const std::string& text) {
  NewsTextReader reader(std::make_unique<MemoryInputFile>(text));
  reader.SetRunDate(kToday);
  ItemTally tally;
  reader.SetItemTally(tally);
  const TitleLine first = reader.ReadTitleLine();
  RecordingSteps steps;
  RunReadingLoop(reader, first, steps);
  return tally;
}

// The tally of a dry run's summary: every item of the text, those that show, and the title lines
// of those their life spans leave out; the first of them by their lines, all of them counted.
TEST(ItemTallyTest, CountsTheItemsAndNamesTheLinesOfThoseLeftOut) {
  const struct {
    std::string text;
    size_t items;
    size_t shown;
    std::vector<NewsLineNumber> leftOut;
  } cases[] = {
      {"A\na\n", 1, 1, {}},
      {"A\na\n/***/\nB\n^@UNTIL 2026-01-01\nb\n/***/\nC\nc\n", 3, 2, {4}},
      // None shows: the bulletin's "No news today" is no item of the text.
      {"A|1\n^@UNTIL 2026-06-14\n/***/\nB\n^@FROM 2027-01-01\n", 2, 0, {1, 4}},
      // After a line limit the 101st line is the next item's title.
      {"A\n" + NumberedLines(101), 2, 2, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    const ItemTally tally = TallyOf(c.text);
    EXPECT_EQ(tally.items, c.items);
    EXPECT_EQ(tally.shown, c.shown);
    EXPECT_EQ(tally.leftOutLines, c.leftOut);
  }
  std::string many;
  for (int i = 0; i < 12; ++i) many += "T\n^@UNTIL 2000-01-01\n/***/\n";
  const ItemTally tally = TallyOf(many);
  EXPECT_EQ(tally.leftOut(), 12u);
  EXPECT_EQ(tally.leftOutLines.size(), ItemTally::kNamedLeftOut);
  EXPECT_EQ(tally.leftOutLines.back(), 28);
}

}  // namespace
}  // namespace bbs
