#include "generator/reading/news_text_reader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "generator/reading/tests/each_scanner.h"
#include "host/run_error.h"
#include "testing/error_of.h"
#include "testing/long_input_file.h"
#include "testing/memory_input_file.h"

namespace bbs {
namespace {

// Every line of the text as body lines, until the reader says the text has ended.
std::vector<std::string> ReadAllLines(NewsTextReader& reader) {
  std::vector<std::string> lines;
  while (!reader.AtEnd()) lines.emplace_back(reader.ReadBodyLine().text);
  return lines;
}

struct LineCase {
  const char* name;
  std::string text;
  std::vector<std::string> lines;
};

// Texts read as body lines: their line ends, then their tabs (the two tables below).
class BodyLines : public testing::TestWithParam<LineCase> {};

// Each text is read in one piece, a byte at a time and seven bytes at a time, so that a CR LF
// split across two reads is still one line end and the scan of eight bytes at a time meets
// every position of a line end.
TEST_P(BodyLines, ComeOutTheSameWhateverTheReadSize) {
  ForEachScanner([] {
    for (size_t piece : {size_t{1}, size_t{7}, size_t{1} << 20}) {
      NewsTextReader reader(std::make_unique<MemoryInputFile>(GetParam().text, piece));
      EXPECT_EQ(ReadAllLines(reader), GetParam().lines) << "read size " << piece;
    }
  });
}

INSTANTIATE_TEST_SUITE_P(
    LineEnds, BodyLines,
    testing::Values(LineCase{"CrLf", "one\r\ntwo\r\n", {"one", "two"}},
                    LineCase{"LfOnly", "one\ntwo\n", {"one", "two"}},
                    LineCase{"CrOnly", "one\rtwo\r", {"one", "two"}},
                    LineCase{"EmptyLineBetweenCrLf", "one\r\n\r\ntwo", {"one", "", "two"}},
                    LineCase{"TwoLoneCrs", "one\r\rtwo", {"one", "", "two"}},
                    LineCase{"LfThenCr", "one\n\rtwo", {"one", "", "two"}},
                    LineCase{"LastLineWithoutEnd", "one\r\ntwo", {"one", "two"}},
                    LineCase{"TrailingEmptyLine", "one\r\n\r\n", {"one", ""}},
                    LineCase{"EofByteEndsText", "one\r\ntwo\x1A\r\nthree\r\n", {"one", "two"}},
                    LineCase{"EofByteAfterCr",
                             "one\r\x1A"
                             "two",
                             {"one"}},
                    LineCase{"EofByteFirst",
                             "\x1A"
                             "one\r\n",
                             {}},
                    LineCase{"EmptyFile", "", {}},
                    LineCase{"ControlBytesCarried", "a\x7F\x01\xCD", {"a\x7F\x01\xCD"}},
                    LineCase{"ControlBytesInLongLines",
                             "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0B\x0C\r\n"
                             "tab\tand\x1F\x1B[0m in|a line\r"
                             "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\n",
                             {"\x01\x02\x03\x04\x05\x06\x07\x08        \x0B\x0C",
                              "tab     and\x1F\x1B[0m in|a line",
                              "\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD"}}),
    [](const testing::TestParamInfo<LineCase>& test) { return test.param.name; });

// Tabs, as body lines: each becomes blanks to the next multiple of 8 columns, counted on the line
// as it stands after the tabs before it, before the line is cut or taken for a separator.
INSTANTIATE_TEST_SUITE_P(
    Tabs, BodyLines,
    testing::Values(LineCase{"AfterOneCharacter", "a\tb", {"a       b"}},
                    LineCase{"AtTheStart", "\tb", {"        b"}},
                    LineCase{"JustBeforeAStop", "1234567\tb", {"1234567 b"}},
                    LineCase{"OnAStop", "12345678\tb", {"12345678        b"}},
                    LineCase{"TwoInARow", "a\t\tb", {"a               b"}},
                    LineCase{"AtTheEndOfTheLine", "abc\t\r\nx", {"abc     ", "x"}},
                    LineCase{"CaretCodesAndControlBytesTakeAColumnEach",
                             "^N\x01\tx\x1B[\ty",
                             {"^N\x01     x\x1B[     y"}},
                    LineCase{"EachLineCountsFromItsStart",
                             "abc\r\n\tx\rab\ty\nabcdefghi\tz",
                             {"abc", "        x", "ab      y", "abcdefghi       z"}},
                    LineCase{"CutAfterExpanding",
                             "\t\t\t\t\t\t\t\t\txyz\r\nnext",
                             {std::string(kBodyLineWidth, ' '), "next"}},
                    LineCase{"SixtyEightThenATab",
                             std::string(68, 'x') + "\tyz",
                             {std::string(68, 'x') + "  "}},
                    LineCase{"ASeparatorWithATabIsABodyLine",
                             "\\***\\\t\r\n\t/***/\r\n/***/",
                             {"\\***\\   ", "        /***/", ""}},  // the last is a separator
                    LineCase{"NotAfterTheEofByte", "a\tb\x1A\tc", {"a       b"}}),
    [](const testing::TestParamInfo<LineCase>& test) { return test.param.name; });

TEST(NewsTextReader, TitleLinesExpandTabsBeforeTheyAreSplit) {
  // "ab      c|d" is 11 columns, so the tab of the date fills 5.
  NewsTextReader reader(std::make_unique<MemoryInputFile>("ab\tc|d\te\r\n\tbody\r\n"));
  const TitleLine& line = reader.ReadTitleLine();
  EXPECT_EQ(line.title, "ab      c");
  EXPECT_EQ(line.date, "d     e");
  EXPECT_EQ(reader.ReadBodyLine().text, "        body");
}

TEST(NewsTextReader, TabsOfALongLineCountFromTheLineStartAcrossBlocks) {
  // 100,003 characters before the tab: it fills 5 columns; the title keeps its first 80.
  const std::string head(100003, 'x');
  NewsTextReader reader(std::make_unique<MemoryInputFile>(head + "\t|\tdate\r\nbody"));
  const TitleLine& line = reader.ReadTitleLine();
  EXPECT_EQ(line.title, std::string(kTitleKeep, 'x'));
  // After "|" at column 100,008 the next stop is 8 columns away.
  EXPECT_EQ(line.date, "       date");
  EXPECT_EQ(reader.ReadBodyLine().text, "body");
}

TEST(NewsTextReader, TabsThatGrowTheTextPastTheReadersBlock) {
  // 60,000 bytes that become 270,000: blanks of a tab run across the reader's 64 KiB blocks.
  std::string text;
  for (int i = 0; i < 10000; ++i) text += "\t\t\tz\r\n";
  NewsTextReader reader(std::make_unique<MemoryInputFile>(text));
  const std::vector<std::string> lines = ReadAllLines(reader);
  ASSERT_EQ(lines.size(), 10000u);
  for (const std::string& line : lines) ASSERT_EQ(line, std::string(24, ' ') + "z");
}

TEST(NewsTextReader, NothingAfterTheEofByteIsRead) {
  auto file = std::make_unique<MemoryInputFile>("one\x1Ahidden\r\nmore\r\n", 1);
  MemoryInputFile& raw = *file;
  NewsTextReader reader(std::move(file));
  EXPECT_EQ(reader.ReadBodyLine().text, "one");
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_TRUE(reader.AtEnd());
  EXPECT_EQ(raw.consumed(), 4u);  // "one" and the 0x1A byte
}

TEST(NewsTextReader, ReadsInLargeBlocks) {
  auto file = std::make_unique<MemoryInputFile>(std::string(100000, 'x') + "\r\nnext\r\n");
  MemoryInputFile& raw = *file;
  NewsTextReader reader(std::move(file));
  reader.ReadBodyLine();
  EXPECT_EQ(reader.ReadBodyLine().text, "next");
  EXPECT_LE(raw.reads(), 3);
}

struct TitleCase {
  std::string line;
  std::string title;
  std::string date;
};

TEST(NewsTextReader, SplitsTitleLinesAtTheFirstBar) {
  const TitleCase cases[] = {
      {"Board news|01.02.1995", "Board news", "01.02.1995"},
      {"Two|bars|here", "Two", "bars|here"},
      {"|only a date", "", "only a date"},
      {"Only a title|", "Only a title", ""},
      {"No bar at all", "No bar at all", ""},
      {"^N is plain|^G too", "^N is plain", "^G too"},
      {"", "", ""},
  };
  ForEachScanner([&] {
    for (const TitleCase& c : cases) {
      NewsTextReader reader(std::make_unique<MemoryInputFile>(c.line + "\r\nbody\r\n"));
      TitleLine line = reader.ReadTitleLine();
      EXPECT_EQ(line.title, c.title) << c.line;
      EXPECT_EQ(line.date, c.date) << c.line;
      EXPECT_EQ(reader.ReadBodyLine().text, "body") << c.line;
    }
  });
}

// The scan tests thirty-two, sixteen or eight bytes at a time and then the rest: a line end of
// each kind, the bar of a title line and a control byte that stops nothing are found at every
// place of a line, with a tab's worth of text on either side of it.
TEST(NewsTextReader, FindsEachStopWhereverItLies) {
  const char* const line_ends[] = {"\n", "\r", "\r\n"};
  ForEachScanner([&] {
    for (size_t length = 1; length <= 70; ++length) {
      for (size_t at = 0; at < length; ++at) {
        std::string before(at, 'a');
        if (at > 2) before[at / 2] = '\x01';  // a control byte that stops nothing
        const std::string after(length - at, 'b');
        NewsTextReader body(std::make_unique<MemoryInputFile>(before + line_ends[at % 3] + after));
        EXPECT_EQ(ReadAllLines(body), (std::vector<std::string>{before, after}))
            << "line end at " << at << " of " << length;
        NewsTextReader title(std::make_unique<MemoryInputFile>(before + "|" + after + "\r\n"));
        const TitleLine& line = title.ReadTitleLine();
        EXPECT_EQ(line.title, before) << "bar at " << at << " of " << length;
        EXPECT_EQ(line.date, after) << "bar at " << at << " of " << length;
      }
    }
  });
}

TEST(NewsTextReader, LongTitleLineKeepsWhatALayoutCanShow) {
  std::string title(200, 'T');
  std::string date(150, 'D');
  NewsTextReader reader(std::make_unique<MemoryInputFile>(title + "|" + date + "\r\nbody\r\n"));
  TitleLine line = reader.ReadTitleLine();
  EXPECT_EQ(line.title, title.substr(0, kTitleKeep));
  EXPECT_EQ(line.date, date.substr(0, kDateKeep));
  EXPECT_EQ(reader.ReadBodyLine().text, "body");
}

TEST(NewsTextReader, TitleOf200CharactersWithoutDateIsReadToItsEnd) {
  std::string title;
  for (int i = 0; i < 20; ++i) title += "0123456789";
  NewsTextReader reader(std::make_unique<MemoryInputFile>(title + "\r\nbody"));
  TitleLine line = reader.ReadTitleLine();
  EXPECT_EQ(line.title, title.substr(0, kTitleKeep));
  EXPECT_EQ(line.date, "");
  EXPECT_EQ(reader.ReadBodyLine().text, "body");
  EXPECT_TRUE(reader.AtEnd());
}

// A line of many megabytes is skipped through, not stored.
TEST(NewsTextReader, HugeLinesStayBounded) {
  const size_t huge = size_t{64} << 20;
  NewsTextReader titles(
      std::make_unique<LongInputFile>("", huge, 'x', "|date\r\nafter the title\r\n"));
  TitleLine line = titles.ReadTitleLine();
  EXPECT_EQ(line.title, std::string(kTitleKeep, 'x'));
  EXPECT_LE(line.title.capacity(), 4096u);
  EXPECT_EQ(line.date, "date");
  EXPECT_EQ(titles.ReadBodyLine().text, "after the title");

  NewsTextReader bodies(std::make_unique<LongInputFile>("", huge, '|', "\r\nnext\r\n"));
  bodies.ReadTitleLine();  // a title of no characters; the rest is one long date
  BodyLine body = bodies.ReadBodyLine();
  EXPECT_EQ(body.text, "next");
  EXPECT_TRUE(bodies.AtEnd());
}

struct BodyCase {
  std::string line;
  bool separator;
  std::string text;
};

TEST(NewsTextReader, BodyLinesAndSeparators) {
  const std::string seventy_five = std::string(70, 'a') + "bcdef";
  const BodyCase cases[] = {
      {"\\***\\", true, ""},
      {"/***/", true, ""},
      {"/***/ ", false, "/***/ "},
      {" /***/", false, " /***/"},
      {"/**/", false, "/**/"},
      {"\\***/", false, "\\***/"},
      {"", false, ""},
      {seventy_five, false, std::string(70, 'a')},
      {std::string(70, 'z'), false, std::string(70, 'z')},
  };
  for (const BodyCase& c : cases) {
    NewsTextReader reader(std::make_unique<MemoryInputFile>(c.line + "\r\nnext\r\n"));
    BodyLine line = reader.ReadBodyLine();
    EXPECT_EQ(line.separator, c.separator) << c.line;
    EXPECT_EQ(line.text, c.text) << c.line;
    EXPECT_EQ(reader.ReadBodyLine().text, "next") << c.line;
  }
}

// A caller may keep more of a line than the 70 characters: the lines after "^@WRAP" and the
// directive lines are judged on more. The reader says when it kept less than the line held.
TEST(NewsTextReader, KeepsWhatItIsAskedToAndSaysWhenItCut) {
  const std::string hundred = std::string(99, 'a') + "b";
  for (size_t piece : {size_t{1}, size_t{7}, size_t{1} << 20}) {
    NewsTextReader reader(std::make_unique<MemoryInputFile>(
        hundred + "\n" + hundred + "\n" + hundred + "\n/***/x\n/***/\n", piece));
    BodyLine line = reader.ReadBodyLine(100);
    EXPECT_EQ(line.text, hundred);
    EXPECT_FALSE(line.cut);
    line = reader.ReadBodyLine(99);
    EXPECT_EQ(line.text, hundred.substr(0, 99));
    EXPECT_TRUE(line.cut);
    line = reader.ReadBodyLine();
    EXPECT_EQ(line.text, hundred.substr(0, kBodyLineWidth));
    EXPECT_TRUE(line.cut);
    // A line that starts like a separator but goes on is no separator, whatever is kept.
    line = reader.ReadBodyLine(5);
    EXPECT_FALSE(line.separator) << "read size " << piece;
    EXPECT_TRUE(reader.ReadBodyLine(5).separator) << "read size " << piece;
  }
}

// Whoever holds lines past the next read hears before their text moves, and the text is still
// there when it hears.
class CopyingKeeper : public ReadTextKeeper {
 public:
  void KeepReadText() override {
    if (held.data() != nullptr) copies.emplace_back(held);
    held = {};
  }
  std::string_view held;
  std::vector<std::string> copies;
};

TEST(NewsTextReader, TellsItsKeeperBeforeTheTextMoves) {
  for (size_t piece : {size_t{1}, size_t{4}, size_t{1} << 20}) {
    NewsTextReader reader(std::make_unique<MemoryInputFile>("one\ntwo\nthree\n", piece));
    CopyingKeeper keeper;
    reader.SetTextKeeper(&keeper);
    std::vector<std::string> lines;
    while (!reader.AtEnd()) {
      const BodyLine& line = reader.ReadBodyLine();
      // The line before this one, if the keeper did not hear of a move, is still in place.
      if (keeper.held.data() != nullptr) lines.emplace_back(keeper.held);
      keeper.held = line.text;
    }
    if (keeper.held.data() != nullptr) lines.emplace_back(keeper.held);
    std::vector<std::string> all = keeper.copies;
    all.insert(all.end(), lines.begin(), lines.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, (std::vector<std::string>{"one", "three", "two"})) << "read size " << piece;
    reader.SetTextKeeper(nullptr);
  }
}

// Warnings name the line of NEWS.TXT they are about, whatever ends the lines and however the
// text is read.
TEST(NewsTextReader, NumbersEachLineAsItStandsInTheText) {
  const std::string text = "T1|d\r\nbody\n\r/***/\rT2\r\n" + std::string(200, 'x') + "\nlast";
  for (size_t piece : {size_t{1}, size_t{7}, size_t{1} << 20}) {
    NewsTextReader reader(std::make_unique<MemoryInputFile>(text, piece));
    EXPECT_EQ(reader.ReadTitleLine().lineNumber, 1);
    EXPECT_EQ(reader.ReadBodyLine().lineNumber, 2);
    EXPECT_EQ(reader.ReadBodyLine().lineNumber, 3);  // the empty line of LF CR
    EXPECT_EQ(reader.ReadBodyLine().lineNumber, 4);  // the separator
    EXPECT_EQ(reader.ReadTitleLine().lineNumber, 5);
    EXPECT_EQ(reader.ReadBodyLine().lineNumber, 6);  // a long line, cut
    EXPECT_EQ(reader.ReadBodyLine().lineNumber, 7) << "read size " << piece;
    EXPECT_TRUE(reader.AtEnd());
  }
}

TEST(NewsTextReader, ReadingPastTheEndIsInputPastEnd) {
  for (const char* text : {"",
                           "\x1A"
                           "after"}) {
    NewsTextReader reader(std::make_unique<MemoryInputFile>(text));
    EXPECT_EQ(ErrorOf([&] { reader.ReadTitleLine(); }), ErrorCode::InputPastEnd);
  }
}

}  // namespace
}  // namespace bbs
