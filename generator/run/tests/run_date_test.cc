/*
 * Tests how a day is read from text, how the day of a run is chosen between BRAVIK_TODAY and the
 * local date, and how warnings about the news text are worded, counted and capped. ReadRunDay
 * settles the date in silence and TellUnreadDay later reports a value that was no date, through a
 * NewsWarnings. The lines reach CapturedDiagnostics by way of the ProgramContext, so a test that
 * checks the wording builds its NewsWarnings on a context that holds the capture.
 */
#include "generator/run/run_date.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "generator/reading/news_date.h"
#include "testing/captured_diagnostics.h"
#include "testing/map_environment.h"

namespace bbs {
namespace {

struct DateCase {
  const char* text;
  std::optional<CalendarDate> date;
};

TEST(NewsDatesTest, ReadBothFormsOfDaysThatExistAndNothingElse) {
  // The days sit on the edges of the calendar: 2000 is a leap year because 400 divides it, 1900 is
  // none because 100 divides it and 400 does not.
  const DateCase cases[] = {
      {"2026-12-24", CalendarDate{2026, 12, 24}},
      {"24.12.2026", CalendarDate{2026, 12, 24}},
      {"2024-02-29", CalendarDate{2024, 2, 29}},
      {"29.02.2000", CalendarDate{2000, 2, 29}},
      {"2026-02-29", std::nullopt},
      {"29.02.1900", std::nullopt},
      {"2026-04-31", std::nullopt},
      {"2026-13-01", std::nullopt},
      {"2026-00-10", std::nullopt},
      {"00.01.2026", std::nullopt},
      {"2026-1-05", std::nullopt},
      {"5.01.2026", std::nullopt},
      {"2026/12/24", std::nullopt},
      {" 2026-12-24", std::nullopt},
      {"2026-12-24x", std::nullopt},
      {"", std::nullopt},
      {"20a6-12-24", std::nullopt},
      {"24-12-2026", std::nullopt},
  };
  for (const DateCase& c : cases) EXPECT_EQ(ParseNewsDate(c.text), c.date) << c.text;
  // Each single-form parser refuses a real day written in the other form.
  EXPECT_EQ(ParseIsoDate("24.12.2026"), std::nullopt);
  EXPECT_EQ(ParseDottedDate("2026-12-24"), std::nullopt);
}

TEST(RunDateTest, BravikTodaySetsTheDayAndANonDateIsAWarning) {
  CapturedDiagnostics said;
  const CalendarDate local{2026, 12, 26};
  MapEnvironment unset;
  // Has no context to speak through; its count alone shows that neither an unset variable nor a
  // readable one is warned about.
  NewsWarnings warnings;
  const RunDay local_day = ReadRunDay(ProgramContext(unset, {}, &said, local));
  EXPECT_EQ(local_day.date, local);
  TellUnreadDay(local_day, warnings);

  MapEnvironment set(std::map<std::string, std::string>{{"BRAVIK_TODAY", "2027-01-01"}});
  const RunDay set_day = ReadRunDay(ProgramContext(set, {}, &said, local));
  EXPECT_EQ(set_day.date, (CalendarDate{2027, 1, 1}));
  TellUnreadDay(set_day, warnings);
  EXPECT_EQ(warnings.count(), 0u);

  // A real day in the dotted form, which ParseNewsDate would take; the variable is read as
  // YYYY-MM-DD only.
  MapEnvironment wrong(std::map<std::string, std::string>{{"BRAVIK_TODAY", "01.01.2027"}});
  const ProgramContext context(wrong, {}, &said, local);
  const RunDay wrong_day = ReadRunDay(context);
  EXPECT_EQ(wrong_day.date, local);
  EXPECT_TRUE(said.lines.empty()) << "reading the day says nothing";
  NewsWarnings told(context);
  TellUnreadDay(wrong_day, told);
  EXPECT_EQ(told.count(), 1u);
  ASSERT_EQ(said.lines.size(), 1u);
  EXPECT_EQ(said.lines[0], "BRAVIK_TODAY=01.01.2027 is no date YYYY-MM-DD; the local date is used");
}

TEST(NewsWarningsTest, NameTheLineOfTheText) {
  MapEnvironment env;
  CapturedDiagnostics said;
  const ProgramContext context(env, {}, &said);
  NewsWarnings warnings(context);
  warnings.AtLine(14, "body line cut");
  warnings.AboutText("read as UTF-8");
  EXPECT_EQ(said.lines,
            (std::vector<std::string>{"NEWS.TXT:14: body line cut", "NEWS.TXT: read as UTF-8"}));
  EXPECT_EQ(warnings.count(), 2u);
}

TEST(NewsWarningsTest, TellTheFirstHundredThenThatMoreFollowedAndCountThemAll) {
  MapEnvironment env;
  CapturedDiagnostics said;
  const ProgramContext context(env, {}, &said);
  NewsWarnings warnings(context);
  // 250 warnings leave 101 lines: the first hundred at indexes 0 to 99 and the closing line at
  // 100. The count runs on past the cap.
  for (int line = 1; line <= 250; ++line) warnings.AtLine(line, "bad");
  ASSERT_EQ(said.lines.size(), 101u);
  EXPECT_EQ(said.lines[99], "NEWS.TXT:100: bad");
  EXPECT_EQ(said.lines[100], "more than 100 warnings; the rest are not shown");
  EXPECT_EQ(warnings.count(), 250u);
}

}  // namespace
}  // namespace bbs
