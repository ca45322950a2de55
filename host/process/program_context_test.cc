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

INSTANTIATE_TEST_SUITE_P(
    Tails, CommandTailTest,
    testing::Values(TailCase{{}, ""}, TailCase{{"/2", "/p"}, "/2 /P"}, TailCase{{"/P "}, "/P "},
                    TailCase{{"/P", ""}, "/P "}, TailCase{{"", "  /1"}, "/1"}, TailCase{{"  "}, ""},
                    TailCase{{"a\xe4z", "-?"}, "A\xe4Z -?"}, TailCase{{"x  y"}, "X  Y"},
                    TailCase{{"--check", "/2", "--board=x", "/p"}, "/2 /P"},
                    TailCase{{"--help"}, ""}, TailCase{{"-?", "-x"}, "-? -X"}));

TEST(LongOptionsTest, TakesOutDoubleDashArgumentsWithTheirValuesAsTyped) {
  MapEnvironment env;
  ProgramContext context(env,
                         {"/2", "--Board=Mystic", "--check", "--", "--sauce=", "-x=1", "--a=b=c"});
  const std::vector<LongOption> expected = {{"Board", "Mystic"},
                                            {"check", std::nullopt},
                                            {"", std::nullopt},
                                            {"sauce", ""},
                                            {"a", "b=c"}};
  EXPECT_EQ(context.LongOptions(), expected);
  EXPECT_EQ(context.CommandTail(), "/2 -X=1");
  EXPECT_EQ(context.CommandTailAsTyped(), "/2 -x=1");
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
  EXPECT_EQ(context.ReadEnvironment("UNSET"), "");
}

}  // namespace
}  // namespace bbs
