#include "generator/run/help_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "generator/run/generator_driver.h"
#include "generator/run/tests/screen_expectation.h"
#include "testing/fixed_texts.h"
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

// The help screen with its texts as written down in the fixed texts, each piece in its colour.
ExpectedScreen HelpScreen() {
  FixedTextSection texts("bravik.help");
  // Pieces named by number in their order, each in its colour.
  const auto pieces = [&texts](std::string_view name, std::vector<int> colors, size_t first = 1) {
    Pieces row;
    for (size_t i = 0; i < colors.size(); ++i) {
      row.emplace_back(colors[i], texts[std::string(name) + "." + std::to_string(first + i)]);
    }
    return row;
  };
  ExpectedScreen expected;
  PutPieces(expected, 3, pieces("syntax", {15, 12, 9, 11, 9, 11, 9, 11, 9, 11, 9, 11, 9, 11, 9}));
  for (int option = 1; option <= 6; ++option) {
    const std::string number = std::to_string(option);
    PutPieces(expected, 4 + option,
              {{3, texts["option." + number]}, {11, texts["explanation." + number]}});
  }
  PutPieces(expected, 12, pieces("remember", {12, 15, 9, 15}));
  // The second sentence does not fit into the one column left on row 12.
  PutPieces(expected, 13, pieces("remember", {15, 9, 15}, 5));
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
