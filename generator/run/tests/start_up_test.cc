#include "generator/run/start_up.h"

#include <gtest/gtest.h>

#include <string>

#include "common/version.h"
#include "testing/fixed_texts.h"
#include "testing/map_environment.h"
#include "testing/memory_file_system.h"
#include "testing/memory_printer.h"
#include "testing/scripted_console.h"

namespace bbs {
namespace {

// The first two lines stream on the plain console; the text mode then starts a blank screen on
// which the others stand from row 1, until the title or help screen clears it.
TEST(StartUpTest, TheLinesOfTheStartOnTheConsoleAndInTheTextMode) {
  FixedTextSection texts("bravik.start");
  ScriptedConsole console;
  TextScreen screen(console);
  MemoryFileSystem files;
  MemoryPrinter printer;
  MapEnvironment environment;
  const ProgramContext context(environment, {});
  NewsWarnings warnings;
  RunRequest request;
  request.workDir = "C:\\WORK\\";
  EXPECT_EQ(StartUp(request, {screen, files, printer, context, warnings}), RunOutcome::GoOn());
  EXPECT_EQ(console.streamed(), texts["clearing"] + "\n" + texts["text_mode"] + "\n");
  EXPECT_EQ(screen.grid().RowText(1).substr(0, texts["reseting"].size()), texts["reseting"]);
  EXPECT_EQ(screen.grid().RowText(2).substr(0, texts["declaring"].size()), texts["declaring"]);
  EXPECT_EQ(screen.grid().RowText(3).substr(0, texts["setting_version"].size()),
            texts["setting_version"]);
  const std::string starting = texts["starting"] + kGeneratorVersion + ".";
  EXPECT_EQ(screen.grid().RowText(4).substr(0, starting.size()), starting);
  EXPECT_EQ(screen.grid().RowText(5), std::string(80, ' '));
}

}  // namespace
}  // namespace bbs
