/*
 * Tests how the command line and the environment become one RunRequest. ReadRunRequest parts the
 * slash switches from the long options and settles the directory, mode, board, day and charset.
 * What it does not know, an option or a board name, is kept in the request and not reported. The
 * first test sets many values at once, the second varies only where the name of the board comes
 * from.
 */
#include "generator/run/run_request.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/captured_diagnostics.h"
#include "testing/map_environment.h"

namespace bbs {
namespace {

TEST(RunRequestTest, ReadsTheCommandLineAndTheEnvironmentOnceWithoutAWord) {
  MapEnvironment env;
  env.Set("BRAVIK", "c:\\news");
  env.Set("BRAVIK_BOARD", "Mystic");
  env.Set("BRAVIK_TODAY", "2027-02-03");
  env.Set("BRAVIK_CHARSET", "utf-8");
  CapturedDiagnostics said;
  const RunRequest request = ReadRunRequest(
      ProgramContext(env, {"/p", "--sauce", "/3", "/1", "--frob"}, &said, {2026, 1, 1}));
  // The directory is put in upper case and closed with a backslash.
  EXPECT_EQ(request.workDir, "C:\\NEWS\\");
  // The long options drop out of both tails, and the switches around them keep their order.
  EXPECT_EQ(request.tail, "/P /3 /1");
  EXPECT_EQ(request.tailAsTyped, "/p /3 /1");
  EXPECT_FALSE(request.helpScreen);
  EXPECT_EQ(request.mode, OutputMode::ContinuousForm);
  EXPECT_TRUE(request.printerEcho);
  EXPECT_TRUE(request.options.sauce);
  EXPECT_EQ(request.options.unknown, std::vector<std::string>{"--frob"});
  EXPECT_EQ(request.board.profile, FindBoardProfile("mystic"));
  EXPECT_EQ(request.board.namedBy, "BRAVIK_BOARD=Mystic");
  EXPECT_FALSE(request.board.byOption);
  EXPECT_EQ(request.today.date, (CalendarDate{2027, 2, 3}));
  EXPECT_EQ(request.charset, NewsCharset::Utf8);
  EXPECT_FALSE(request.dryRun());
  EXPECT_TRUE(said.lines.empty()) << "the request judges nothing";
}

TEST(RunRequestTest, TheBoardOfTheOptionWinsAndAnUnknownOneIsHeldAsNamed) {
  const struct {
    std::vector<std::string> args;
    const char* environment;  // BRAVIK_BOARD
    // Null for a name no board has. Profiles are compared by address, so equal names must lead to
    // the same object.
    const BoardProfile* profile;
    std::string namedBy;
    // The option wins even with an unknown name: --board=bbs leaves no profile although the
    // environment names mystic.
    bool byOption;
  } cases[] = {
      {{"/2"}, "", &ClassicBoard(), "", false},
      {{"/2", "--board=WWIV"}, "mystic", FindBoardProfile("wwiv"), "--board=WWIV", true},
      // An empty --board leaves the choice to the environment.
      {{"/2", "--board="}, "plain", FindBoardProfile("plain"), "BRAVIK_BOARD=plain", false},
      {{"/2", "--board=bbs"}, "mystic", nullptr, "--board=bbs", true},
      {{"/2"}, "bbs", nullptr, "BRAVIK_BOARD=bbs", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.namedBy);
    MapEnvironment env;
    env.Set("BRAVIK_BOARD", c.environment);
    const RunRequest request = ReadRunRequest(ProgramContext(env, c.args));
    EXPECT_EQ(request.board.profile, c.profile);
    EXPECT_EQ(request.board.namedBy, c.namedBy);
    EXPECT_EQ(request.board.byOption, c.byOption);
  }
}

}  // namespace
}  // namespace bbs
