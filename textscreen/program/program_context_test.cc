/*
 * Checks how arguments become the command tail, one table row per case, and that environment
 * lookups pass through, all over a map instead of the real environment.
 */
#include "textscreen/program/program_context.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "textscreen/testing/map_environment.h"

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

// {"/P", ""} gives "/P " because the separator goes in before an empty argument too. {"", "  /1"}
// joins to three blanks and "/1", and all three are dropped. Byte 0xE4 is outside a-z and stays.
INSTANTIATE_TEST_SUITE_P(Tails, CommandTailTest,
                         testing::Values(TailCase{{}, ""}, TailCase{{"/2", "/p"}, "/2 /P"},
                                         TailCase{{"/P "}, "/P "}, TailCase{{"/P", ""}, "/P "},
                                         TailCase{{"", "  /1"}, "/1"}, TailCase{{"  "}, ""},
                                         TailCase{{"a\xe4z", "-?"}, "A\xe4Z -?"},
                                         TailCase{{"x  y"}, "X  Y"}));

TEST(ProgramEnvironmentTest, ReadsVariablesEmptyWhenUnset) {
  MapEnvironment env(std::map<std::string, std::string>{{"BRAVIK", "C:\\RA\\NEWS"}});
  ProgramContext context(env, {});
  EXPECT_EQ(context.ReadEnvironment("BRAVIK"), "C:\\RA\\NEWS");
  EXPECT_EQ(context.ReadEnvironment("UNSET"), "");
}

}  // namespace
}  // namespace bbs
