#include "generator/run/help_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "generator/run/generator_driver.h"
#include "generator/run/tests/screen_expectation.h"
#include "testing/map_environment.h"
#include "testing/memory_file_system.h"
#include "testing/memory_printer.h"
#include "testing/scripted_console.h"

namespace bbs {
namespace {

using Pieces = std::vector<std::pair<int, std::string>>;

void PutPieces(ExpectedScreen& expected, int row, const Pieces& pieces) {
  int column = 1;
  for (const auto& [fore, text] : pieces) {
    expected.Put(row, column, text, fore, 0);
    column += static_cast<int>(text.size());
  }
}

ExpectedScreen HelpScreen() {
  ExpectedScreen expected;
  PutPieces(expected, 3,
            {{15, "Syntax: "},
             {12, "BRAVIK "},
             {9, "["},
             {11, "/P"},
             {9, "] <"},
             {11, "/1"},
             {9, "|"},
             {11, "/2"},
             {9, "|"},
             {11, "/3"},
             {9, "|"},
             {11, "/4"},
             {9, "|"},
             {11, "/5"},
             {9, ">"}});
  const std::pair<std::string, std::string> options[] = {
      {"   /P   ", "Allow simultaneous printer output."},
      {"   /1   ", "Continuous form screen style. Like printer paper."},
      {"   /2   ", "Standart form screen."},
      {"   /3   ", "Full screen style. One news per page."},
      {"   /4   ", "Windowed mode!"},
      {"   /5   ", "Shadowed screen output! "},
  };
  int row = 5;
  for (const auto& [option, explanation] : options) {
    PutPieces(expected, row++, {{3, option}, {11, explanation}});
  }
  PutPieces(expected, 12,
            {{12, "REMEMBER: "},
             {15, "Parameters inside "},
             {9, "<>"},
             {15, ", are necessary, and you should pick up ONLY one."}});
  PutPieces(expected, 13, {{15, "          Parameter inside "}, {9, "[]"}, {15, ", is optional."}});
  return expected;
}

TEST(HelpScreenTest, EachHelpTailShowsTheSummaryAndEndsWithStatusZero) {
  for (const char* tail : {"/?", "?", "-?"}) {
    SCOPED_TRACE(tail);
    ScriptedConsole console;
    MapEnvironment environment;
    environment.Set("BRAVIK", "C:\\WORK");
    MemoryFileSystem files;
    // The help claims nothing: it runs beside a bulletin run in the same directory.
    files.heldElsewhere = true;
    MemoryPrinter printer;
    TextScreen screen(console);
    EXPECT_EQ(RunGenerator(screen, files, printer, ProgramContext(environment, {tail})), 0);
    EXPECT_TRUE(ScreenMatches(screen.grid(), HelpScreen()));
    EXPECT_EQ(screen.cursorRow(), 16);
    EXPECT_EQ(screen.cursorColumn(), 1);
    EXPECT_EQ(screen.fore(), 7);
    EXPECT_EQ(screen.back(), 0);
    EXPECT_TRUE(files.opened.empty()) << "the help touches no file";
    EXPECT_EQ(console.bells(), 0);
  }
}

// The help needs no files, so it needs no working directory either.
TEST(HelpScreenTest, WithoutTheWorkingDirectoryTheHelpIsShown) {
  for (const char* tail : {"/?", "?", "-?"}) {
    SCOPED_TRACE(tail);
    ScriptedConsole console;
    MapEnvironment environment;
    MemoryFileSystem files;
    MemoryPrinter printer;
    TextScreen screen(console);
    EXPECT_EQ(RunGenerator(screen, files, printer, ProgramContext(environment, {tail})), 0);
    EXPECT_TRUE(ScreenMatches(screen.grid(), HelpScreen()));
    EXPECT_EQ(console.streamed().find("Environment buffer"), std::string::npos);
    EXPECT_TRUE(files.opened.empty());
    EXPECT_TRUE(files.claimed.empty());
  }
}

}  // namespace
}  // namespace bbs
