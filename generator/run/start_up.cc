/*
 * Prints the start-up lines and decides whether the run goes on: an empty workDir, unless the help
 * screen is wanted, ends it with status 1 before SetTextMode is reached.
 */
#include "generator/run/start_up.h"

#include <optional>
#include <string>
#include <string_view>

#include "common/version.h"
#include "common/working_directory.h"
#include "screen/palette.h"
#include "text/cp437.h"

namespace bbs {
namespace {

// The literals below are UTF-8 while the screen is given CP437: the leading "■" is three bytes
// here (E2 96 A0) and one, FE, once converted.
void PrintLine(TextScreen& screen, std::string_view utf8) { screen.Print(Utf8ToCp437(utf8), true); }

}  // namespace

RunOutcome StartUp(const RunRequest& request, const RunServices& run) {
  TextScreen& screen = run.screen;
  screen.SetColor(Color::Cyan, std::nullopt);
  PrintLine(screen, "■ Clearing Buffers.");
  if (request.workDir.empty() && !request.helpScreen) {
    ExplainMissingEnvironment(screen, "defined");
    run.context.Report(kMissingEnvironmentLine);
    return RunOutcome::EndProgram(1);
  }
  screen.SetColor(Color::Cyan, Color::Black);
  PrintLine(screen, "■ Setting screen text mode.");
  screen.SetTextMode();
  PrintLine(screen, "■ Reseting Files.");
  PrintLine(screen, "■ Declaring a variable and allocating storage space.");
  PrintLine(screen, "■ Setting version.");
  PrintLine(screen, std::string("■ Starting BRAVIK ") + kGeneratorVersion + ".");
  return RunOutcome::GoOn();
}

}  // namespace bbs
