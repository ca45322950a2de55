/*
 * Checks how a program's arguments are split into long options and a command tail, and how the
 * context hands on its environment, diagnostics and day. Each ProgramContext here stands on a
 * MapEnvironment, so the process's real variables play no part. The tests that need a table of
 * known options call ProgramArguments and IsKnownOption directly.
 */
#include "host/process/program_context.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "testing/captured_diagnostics.h"
#include "testing/map_environment.h"

namespace bbs {
namespace {

struct TailCase {
  std::vector<std::string> args;
  std::string tail;
};

class CommandTailTest : public testing::TestWithParam<TailCase> {};

TEST_P(CommandTailTest, JoinsDropsLeadingBlanksUpperCasesKeepsTrailingBlanks) {
  MapEnvironment env;
  ProgramContext context(env, GetParam().args);
  EXPECT_EQ(context.CommandTail(), GetParam().tail);
}

// The arguments are joined by one blank each before the leading blanks go: {"", "  /1"} joins to
// three blanks and "/1", which leaves "/1", while {"/P", ""} keeps the joining blank as "/P ".
// Blanks inside an argument stay, and the byte 0xE4 passes through the upper-casing unchanged.
INSTANTIATE_TEST_SUITE_P(
    Tails, CommandTailTest,
    testing::Values(TailCase{{}, ""}, TailCase{{"/2", "/p"}, "/2 /P"}, TailCase{{"/P "}, "/P "},
                    TailCase{{"/P", ""}, "/P "}, TailCase{{"", "  /1"}, "/1"}, TailCase{{"  "}, ""},
                    TailCase{{"a\xe4z", "-?"}, "A\xe4Z -?"}, TailCase{{"x  y"}, "X  Y"},
                    TailCase{{"--check", "/2", "--board=x", "/p"}, "/2 /P"},
                    TailCase{{"--help"}, ""}, TailCase{{"-?", "-x"}, "-? -X"}));

TEST(LongOptionsTest, TakesOutDoubleDashArgumentsWithTheirValuesAsTyped) {
  MapEnvironment env;
  // No table of forms is given here, so a value comes only from an "=" in the same argument. "--"
  // is an option with an empty name and does not end the options: "--a=b=c" after it is still
  // taken out, and is cut at its first "=".
  ProgramContext context(env,
                         {"/2", "--Board=Mystic", "--check", "--", "--sauce=", "-x=1", "--a=b=c"});
  // nullopt means that no "=" was typed, "" that nothing followed it; "--check" and "--sauce="
  // must stay distinct.
  const std::vector<LongOption> expected = {{"Board", "Mystic"},
                                            {"check", std::nullopt},
                                            {"", std::nullopt},
                                            {"sauce", ""},
                                            {"a", "b=c"}};
  EXPECT_EQ(context.LongOptions(), expected);
  EXPECT_EQ(context.CommandTail(), "/2 -X=1");
  EXPECT_EQ(context.CommandTailAsTyped(), "/2 -x=1");
}

// As GNU getopt_long reads them: an option that takes a value and has no "=" takes the next
// argument, whatever it holds; -h is --help; every other argument stays in the tail.
TEST(LongOptionsTest, AValuedOptionTakesTheNextArgumentAndDashHIsHelp) {
  constexpr OptionForm kForms[] = {{"board", true}, {"check", false}};
  struct Case {
    std::vector<std::string> args;
    std::vector<LongOption> options;
    std::string tail;
  };
  // In the second case "--board" uses up "--check", which therefore never becomes an option
  // itself. In the third the "=" already supplies an empty value, so "mystic" stays in the tail.
  // The last shows that only the exact "-h" means help.
  const Case cases[] = {
      {{"/3", "--board", "mystic"}, {{"board", "mystic"}}, "/3"},
      {{"--board", "--check", "/2"}, {{"board", "--check"}}, "/2"},
      {{"--board=", "mystic"}, {{"board", ""}}, "MYSTIC"},
      // A switch takes no value, an option the program does not know neither.
      {{"--check", "/2"}, {{"check", std::nullopt}}, "/2"},
      {{"--frob", "x"}, {{"frob", std::nullopt}}, "X"},
      // At the end of the line a valued option has nothing to take.
      {{"/2", "--board"}, {{"board", std::nullopt}}, "/2"},
      {{"-h", "/2"}, {{"help", std::nullopt}}, "/2"},
      {{"-H", "-?", "-hh"}, {}, "-H -? -HH"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const ProgramArguments split(c.args, kForms);
    EXPECT_EQ(split.longOptions, c.options);
    EXPECT_EQ(split.tail, c.tail);
  }
}

TEST(LongOptionsTest, KnownOptionsAreTheFormsAsWritten) {
  constexpr OptionForm kForms[] = {{"board", true}, {"check", false}};
  EXPECT_TRUE(IsKnownOption(kForms, {"board", "x"}));
  EXPECT_TRUE(IsKnownOption(kForms, {"check", std::nullopt}));
  // The value must be present just when the form asks for one: a valued option without it is
  // refused, and so is a switch with even an empty one. Names are compared with their case.
  EXPECT_FALSE(IsKnownOption(kForms, {"board", std::nullopt}));
  EXPECT_FALSE(IsKnownOption(kForms, {"check", ""}));
  EXPECT_FALSE(IsKnownOption(kForms, {"Check", std::nullopt}));
  EXPECT_EQ((LongOption{"board", "x=y"}).AsTyped(), "--board=x=y");
}

TEST(ProgramContextTest, ReportsThroughItsDiagnosticsAndKeepsItsDay) {
  MapEnvironment env;
  CapturedDiagnostics said;
  ProgramContext context(env, {}, &said, CalendarDate{2026, 12, 24});
  context.Report("first");
  context.Report("second");
  EXPECT_EQ(said.lines, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(context.Today(), (CalendarDate{2026, 12, 24}));
  ProgramContext silent(env, {});
  silent.Report("nobody listens");  // must not crash
}

TEST(ProgramEnvironmentTest, ReadsVariablesEmptyWhenUnset) {
  MapEnvironment env(std::map<std::string, std::string>{{"BRAVIK", "C:\\RA\\NEWS"}});
  ProgramContext context(env, {});
  EXPECT_EQ(context.ReadEnvironment("BRAVIK"), "C:\\RA\\NEWS");
  // A caller cannot tell an unset variable from an empty one by this result.
  EXPECT_EQ(context.ReadEnvironment("UNSET"), "");
}

}  // namespace
}  // namespace bbs
