/*
 * Checks how one body line starting with "^@" is read: either a directive comes back, with its
 * date where it takes one, or nothing comes back and exactly one warning says why. Each case goes
 * through Read, which pairs the result with the warnings told during that call. The refused lines
 * fall into three kinds with their own wording: a bad date, a word close to a known one, and
 * anything else.
 */
#include "generator/reading/news_directives.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/captured_diagnostics.h"
#include "testing/map_environment.h"

namespace bbs {
namespace {

struct Heard {
  std::optional<Directive> directive;
  std::vector<std::string> warnings;
};

// The context and the warnings are made anew for each call, so a count of one means this line
// alone caused it.
Heard Read(const std::string& text, bool cut = false) {
  MapEnvironment env;
  CapturedDiagnostics said;
  const ProgramContext context(env, {}, &said);
  NewsWarnings warnings(context);
  BodyLine line;
  line.text = text;
  // The number that the expected texts repeat as "NEWS.TXT:14:".
  line.lineNumber = 14;
  line.cut = cut;
  Heard heard{ReadDirective(line, warnings), {}};
  // Taken only after ReadDirective has run, since the lines are captured while it reads.
  heard.warnings = said.lines;
  return heard;
}

TEST(ReadDirective, TheWordsWithoutRegardToCaseAndBlanks) {
  const struct {
    std::string text;
    DirectiveWord word;
  } cases[] = {
      {"^@LEFT", DirectiveWord::Left},         {"^@left", DirectiveWord::Left},
      {"^@  Center  ", DirectiveWord::Center}, {"^@WRAP", DirectiveWord::Wrap},
      {"^@NoWrap", DirectiveWord::NoWrap},
  };
  for (const auto& c : cases) {
    const Heard heard = Read(c.text);
    // Ends the test on an empty result, because the next line dereferences it.
    ASSERT_TRUE(heard.directive) << c.text;
    EXPECT_EQ(heard.directive->word, c.word) << c.text;
    EXPECT_TRUE(heard.warnings.empty()) << c.text;
  }
}

TEST(ReadDirective, DatesInEitherForm) {
  const Heard iso = Read("^@FROM 2026-12-24");
  ASSERT_TRUE(iso.directive);
  EXPECT_EQ(iso.directive->word, DirectiveWord::From);
  EXPECT_EQ(iso.directive->date, (CalendarDate{2026, 12, 24}));
  // 2028 is a leap year, so 29 February is a day; the same date in 2027 is refused in the next
  // test.
  const Heard dotted = Read("^@ until   29.02.2028 ");
  ASSERT_TRUE(dotted.directive);
  EXPECT_EQ(dotted.directive->word, DirectiveWord::Until);
  EXPECT_EQ(dotted.directive->date, (CalendarDate{2028, 2, 29}));
  EXPECT_TRUE(dotted.warnings.empty());
}

TEST(ReadDirective, ABadDateIsAWarningAndNoDirective) {
  // In turn: no leap year, month 13, day and month of one digit, no date, two dates, a year of two
  // digits.
  for (const std::string text : {"^@FROM 29.02.2027", "^@UNTIL 2026-13-01", "^@FROM 1.1.2026",
                                 "^@UNTIL", "^@FROM 2026-01-01 2026-02-01", "^@UNTIL 26-01-01"}) {
    const Heard heard = Read(text);
    EXPECT_FALSE(heard.directive) << text;
    ASSERT_EQ(heard.warnings.size(), 1u) << text;
    EXPECT_EQ(heard.warnings[0], "NEWS.TXT:14: \"" + text +
                                     "\" names no day YYYY-MM-DD or DD.MM.YYYY; the item shows "
                                     "as if the line were not there");
  }
}

TEST(ReadDirective, AnythingElseIsAWarningAndNoDirective) {
  for (const std::string text : {"^@WRAPPING", "^@", "^@LEFT now", "^@WRAP now", "^@WRAP^N",
                                 "^@FROM2026-01-01", "^@^NLEFT", "^@X"}) {
    const Heard heard = Read(text);
    EXPECT_FALSE(heard.directive) << text;
    ASSERT_EQ(heard.warnings.size(), 1u) << text;
    EXPECT_EQ(heard.warnings[0], "NEWS.TXT:14: \"" + text +
                                     "\" is no directive (FROM date, UNTIL date, LEFT, CENTER, "
                                     "WRAP, NOWRAP); the line is left out");
  }
}

// A word one slip from a directive word (two for the long ones): a letter too many, too few,
// another, or two swapped.
TEST(ReadDirective, AMistypedWordGetsASuggestion) {
  // NWRAP is one letter more than WRAP and one fewer than NOWRAP, so both are offered.
  const struct {
    std::string text;
    std::string suggestion;
  } cases[] = {
      {"^@NOWARP", "NOWRAP"},       {"^@CENTRE", "CENTER"},
      {"^@centr", "CENTER"},        {"^@UNTILL 2027-01-01", "UNTIL"},
      {"^@FRM 2027-01-01", "FROM"}, {"^@Lefft", "LEFT"},
      {"^@NOWRP", "NOWRAP"},        {"^@NWRAP", "WRAP or NOWRAP"},
  };
  for (const auto& c : cases) {
    const Heard heard = Read(c.text);
    EXPECT_FALSE(heard.directive) << c.text;
    ASSERT_EQ(heard.warnings.size(), 1u) << c.text;
    EXPECT_EQ(heard.warnings[0], "NEWS.TXT:14: \"" + c.text + "\" is no directive (did you mean " +
                                     c.suggestion + "?); the line is left out");
  }
}

TEST(ReadDirective, ALineLongerThanWasKeptIsNoDirective) {
  // The text alone would be a valid LEFT; only the cut flag makes it refused, and the quote then
  // ends in "...".
  const Heard heard = Read("^@LEFT", /*cut=*/true);
  EXPECT_FALSE(heard.directive);
  ASSERT_EQ(heard.warnings.size(), 1u);
  EXPECT_NE(heard.warnings[0].find("\"^@LEFT...\" is no directive"), std::string::npos);
}

TEST(ReadDirective, TheWarningQuotesTheStartOfALongLineInUtf8) {
  const Heard heard = Read("^@caf\x82 " + std::string(60, 'x'));
  ASSERT_EQ(heard.warnings.size(), 1u);
  // Byte 82 is é in code page 437, two bytes in UTF-8. The quote holds 40 characters: the 7 up to
  // the blank, then 33 of the 60 x.
  const std::string start = "NEWS.TXT:14: \"^@caf\xC3\xA9 " + std::string(33, 'x') + "...\" is no";
  EXPECT_EQ(heard.warnings[0].substr(0, start.size()), start);
}

}  // namespace
}  // namespace bbs
