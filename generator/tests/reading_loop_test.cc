/*
 * Runs the reading loop over short news texts held in memory and compares the steps it calls with
 * an expected string. RecordingSteps turns each call into a word in one log, so a missing, extra
 * or misplaced step shows up as a difference in the text. The table covers titles, separators and
 * empty lines; the tests after it cover the limit of 100 body lines.
 */
#include "generator/reading_loop.h"

#include <gtest/gtest.h>

#include <string>

#include "textscreen/testing/memory_input_file.h"

namespace bbs {
namespace {

// Writes down every step the loop calls, one short word each.
class RecordingSteps : public LayoutSteps {
 public:
  void TopOfBulletin(const TitleLine& first) override { log += "top[" + Title(first) + "] "; }
  void ItemHeading() override { log += "heading "; }
  // No expected log holds "left[", so a line that arrives with left set fails its case.
  void BodyLine(const ShownLine& line) override {
    log += std::string(line.left ? "left[" : "body[") + std::string(line.text) + "] ";
  }
  // An item that runs to the end of the text is expected to go straight to "bottom": no expected
  // log holds "end:eof".
  void EndOfItem(ItemEnd end) override {
    log += end == ItemEnd::Separator   ? "end:separator "
           : end == ItemEnd::LineLimit ? "end:limit "
                                       : "end:eof ";
  }
  void BetweenItems(const TitleLine& next) override { log += "next[" + Title(next) + "] "; }
  void EndOfBulletin() override { log += "bottom"; }

  std::string log;

 private:
  // The bar is written even without a date, so the title "Only" gives "Only|" and a date carried
  // over from another item would show.
  static std::string Title(const TitleLine& line) { return line.title + "|" + line.date; }
};

std::string StepsFor(const std::string& text) {
  NewsTextReader reader(std::make_unique<MemoryInputFile>(text));
  // The loop is handed the first title, so it has to be read off before the loop starts.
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
    [](const testing::TestParamInfo<LoopCase>& info) { return info.param.name; });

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

// The limit is reported after the 100th line even though no line follows; with nothing left to
// read, no "next" step comes.
TEST(ReadingLoopLimit, ExactlyAHundredLinesEndTheBulletin) {
  EXPECT_EQ(StepsFor("A\r\n" + NumberedLines(100)),
            "top[A|] heading " + BodySteps(1, 100) + "end:limit bottom");
}

}  // namespace
}  // namespace bbs
