#include "generator/run/run_error_handler.h"

#include <gtest/gtest.h>

#include <string>

#include "generator/run/title_screen.h"
#include "host/run_error.h"
#include "testing/map_environment.h"
#include "testing/memory_file_system.h"
#include "testing/memory_printer.h"
#include "testing/scripted_console.h"

namespace bbs {
namespace {

TEST(RunErrorHandlerTest, EveryNumberHasItsMessage) {
  const struct {
    int code;
    const char* message;
  } cases[] = {
      {4, "Out of DATA."},
      {5, "Illegal function call! Verify your NEWS.TXT"},
      {6, "ErrorCode::Overflow."},
      {7, "Out of memory. Can't continue."},
      {9, "Subscript out of range."},
      {14, "Out of string space."},
      {16, "String formula too complex."},
      {25, "Your printer is not ready. Verify!"},
      {27, "Out of paper."},
      {57, "Device Input/Output error!"},
      {61, "Disk full!"},
      {62, "Some configuration parameters are missing."},
      {64, "The drive name you specified was not correct."},
      {67, "Too many files. I can't continue."},
      {68, "The drive you named is unavailable."},
      {71, "The drive was not ready. Check the drive!"},
      {72, "Disk media error."},
      {75, "Path/File access error."},
      {76, "Path not found."},
      // No message of their own: a printer that does not answer, a refused permission.
      {24, "An unexpected FATAL error has occurred."},
      {70, "An unexpected FATAL error has occurred."},
      {255, "An unexpected FATAL error has occurred."},
      {0, "An unexpected FATAL error has occurred."},
  };
  for (const auto& c : cases) {
    // The file an error met matters only to a missing file.
    EXPECT_EQ(RunErrorMessage(RunError(ErrorCode{c.code}, "BRAVIK.CFG")), c.message)
        << "code " << c.code;
    EXPECT_EQ(RunErrorMessage(RunError(ErrorCode{c.code})), c.message) << "code " << c.code;
  }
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

}  // namespace
}  // namespace bbs
