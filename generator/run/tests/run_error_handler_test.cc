#include "generator/run/run_error_handler.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

#include "generator/run/title_screen.h"
#include "host/run_error.h"
#include "testing/captured_diagnostics.h"
#include "testing/fixed_texts.h"
#include "testing/map_environment.h"
#include "testing/memory_file_system.h"
#include "testing/memory_printer.h"
#include "testing/scripted_console.h"

namespace bbs {
namespace {

// Every number of the table has the message the fixed texts give it; a missing file is named by
// the file the error carries.
TEST(RunErrorHandlerTest, EveryNumberHasItsMessage) {
  FixedTextSection texts("bravik.error");
  for (const int code : {4, 5, 6, 7, 9, 14, 16, 25, 27, 57, 61, 62, 64, 67, 68, 71, 72, 75, 76}) {
    const std::string& message = texts[std::to_string(code)];
    // The file an error met matters only to a missing file.
    EXPECT_EQ(RunErrorMessage(RunError(ErrorCode{code}, "BRAVIK.CFG")), message) << "code " << code;
    EXPECT_EQ(RunErrorMessage(RunError(ErrorCode{code})), message) << "code " << code;
  }
  // No message of their own: a printer that does not answer, a refused permission.
  for (const int code : {24, 70, 255, 0}) {
    EXPECT_EQ(RunErrorMessage(RunError(ErrorCode{code})), texts["other"]) << "code " << code;
  }
  EXPECT_EQ(RunErrorMessage(RunError(ErrorCode::FileNotFound, "NEWS.TXT")),
            "NEWS.TXT" + texts["53"]);
}

TEST(RunErrorHandlerTest, MissingFileIsNamedByTheFileTheErrorCarries) {
  const struct {
    const char* file;
    const char* message;
  } cases[] = {
      {"BRAVIK.CFG", "BRAVIK.CFG not found."},
      {"NEWS.TXT", "NEWS.TXT not found."},
      {"NEWS.ANS", "NEWS.ANS not found."},
      {"", " not found."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RunErrorMessage(RunError(ErrorCode::FileNotFound, c.file)), c.message) << c.file;
  }
}

TEST(RunErrorHandlerTest, TwoBeepsThenTheMessageEndsTheRunWithStatusOne) {
  ScriptedConsole console;
  MemoryPrinter printer;
  TextScreen screen(console);
  DrawTitleScreen(screen, "4.07");
  MemoryFileSystem files;
  MapEnvironment environment;
  const ProgramContext context(environment, {});
  NewsWarnings warnings;
  const RunServices run{screen, files, printer, context, warnings};
  EXPECT_EQ(HandleRunError(RunRequest{}, run, RunError(ErrorCode::FileNotFound, "NEWS.TXT")),
            RunOutcome::EndProgram(1));
  EXPECT_EQ(console.bells(), 2);
  EXPECT_EQ(screen.grid().RowText(14).substr(14, 49), "NEWS.TXT not found." + std::string(30, ' '));
  EXPECT_EQ(screen.grid().at(14, 15).fore, 20);
  EXPECT_EQ(screen.cursorRow(), 18);
  EXPECT_EQ(screen.cursorColumn(), 1);
}

// Standard error says what the host met and why; a missing configuration also says what makes
// one, a missing working directory does not (bravset /CREATE would not help there).
TEST(RunErrorHandlerTest, AMissingConfigurationIsToldWhatMakesOne) {
  const struct {
    RunError error;
    std::string line;
  } cases[] = {
      {RunError(ErrorCode::FileNotFound, "BRAVIK.CFG", {"/srv/news/BRAVIK.CFG", ENOENT, {}}),
       "/srv/news/BRAVIK.CFG: No such file or directory; bravset /CREATE makes one"},
      {RunError(ErrorCode::FileNotFound, "NEWS.TXT", {"/srv/news/NEWS.TXT", ENOENT, {}}),
       "/srv/news/NEWS.TXT: No such file or directory"},
      {RunError(ErrorCode::PathNotFound, "BRAVIK.CFG", {"/srv/gone/BRAVIK.CFG", ENOENT, {}}),
       "/srv/gone/BRAVIK.CFG: No such file or directory"},
  };
  for (const auto& c : cases) {
    ScriptedConsole console;
    TextScreen screen(console);
    MemoryFileSystem files;
    MemoryPrinter printer;
    MapEnvironment environment;
    CapturedDiagnostics said;
    const ProgramContext context(environment, {}, &said);
    NewsWarnings warnings;
    (void)HandleRunError(RunRequest{}, {screen, files, printer, context, warnings}, c.error);
    EXPECT_EQ(said.lines, std::vector<std::string>{c.line});
  }
}

}  // namespace
}  // namespace bbs
