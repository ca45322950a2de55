// The warnings for what a layout leaves out: each title, date and body line it cuts, with the
// line of NEWS.TXT and what was lost, and an item that runs past 100 body lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/news_config.h"
#include "generator/layouts/layouts.h"
#include "generator/output/output_set.h"
#include "generator/reading/news_text_reader.h"
#include "generator/reading/news_warnings.h"
#include "host/process/program_context.h"
#include "testing/captured_diagnostics.h"
#include "testing/fake_output_file.h"
#include "testing/map_environment.h"
#include "testing/memory_input_file.h"

namespace bbs {
namespace {

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Line 1: a date of 21 characters; 2: a body line of 75; 3: one of 200; 4: one of exactly 69,
// shown whole; 6: a title of 70; 7 to 107: 101 body lines, the last of which becomes a title.
std::string NewsText() {
  std::string text = "First|Thursday, 25 Dec 2026\n";
  text += std::string(69, 'a') + "LOSTIT\n";
  text += Repeated("0123456789", 20) + "\n";
  text += std::string(69, 'c') + "\n";
  text += "/***/\n";
  text += std::string(62, 'T') + "12345678\n";
  for (int i = 0; i < 101; ++i) text += "x\n";
  return text;
}

std::vector<std::string> WarningsOf(OutputMode mode) {
  MapEnvironment environment;
  CapturedDiagnostics said;
  const ProgramContext context(environment, {}, &said);
  NewsWarnings warnings(context);
  NewsTextReader reader(std::make_unique<MemoryInputFile>(NewsText()));
  reader.SetWarnings(warnings);
  FakeFileRecord ansi, plain;
  const NewsConfig config = DefaultNewsConfig();
  OutputSet output(std::make_unique<FakeOutputFile>(ansi), std::make_unique<FakeOutputFile>(plain),
                   nullptr, config);
  const TitleLine first = reader.ReadTitleLine();
  LayoutFor(mode)(config, reader, first, output);
  return said.lines;
}

const std::string kBody2 = "NEWS.TXT:2: body line cut after 69 characters: \"...LOSTIT\"";
const std::string kBody3 =
    "NEWS.TXT:3: body line cut after 69 characters: \"...901234567890123456789012345678...\"";
const std::string kDate1 = "NEWS.TXT:1: date cut after 18 characters: \"...026\"";
const std::string kItem107 =
    "NEWS.TXT:107: item of more than 100 body lines without a separator: this line is read as "
    "the next item's title";

TEST(CutWarningsTest, EachCutOfTheStandardFormIsNamedByItsLine) {
  EXPECT_EQ(WarningsOf(OutputMode::StandardForm),
            (std::vector<std::string>{kDate1, kBody2, kBody3,
                                      "NEWS.TXT:6: title cut after 62 characters: \"...12345678\"",
                                      kItem107}));
}

// The window writes its date under the body, and its tab holds 50 characters of a title.
TEST(CutWarningsTest, TheWindowsCutWhereTheyWrite) {
  EXPECT_EQ(
      WarningsOf(OutputMode::Windowed),
      (std::vector<std::string>{
          kBody2, kBody3, kDate1,
          "NEWS.TXT:6: title cut after 50 characters: \"...TTTTTTTTTTTT12345678\"", kItem107}));
}

// Each layout cuts by its own widths: /1 keeps the whole date and 62 of a later title; /3 cuts
// as /2; /5 keeps 20 characters of the first date and 45 of a title.
TEST(CutWarningsTest, EveryLayoutTellsItsOwnCuts) {
  const std::string title6_62 = "NEWS.TXT:6: title cut after 62 characters: \"...12345678\"";
  EXPECT_EQ(WarningsOf(OutputMode::ContinuousForm),
            (std::vector<std::string>{kBody2, kBody3, title6_62, kItem107}));
  EXPECT_EQ(WarningsOf(OutputMode::FullScreen),
            (std::vector<std::string>{kDate1, kBody2, kBody3, title6_62, kItem107}));
  EXPECT_EQ(WarningsOf(OutputMode::Shadowed),
            (std::vector<std::string>{
                "NEWS.TXT:1: date cut after 20 characters: \"...6\"", kBody2, kBody3,
                "NEWS.TXT:6: title cut after 45 characters: \"...TTTTTTTTTTTTTTTTT12345678\"",
                kItem107}));
}

// Warnings change nothing of the bulletin: a text with no cut says nothing.
TEST(CutWarningsTest, ATextShownWholeSaysNothing) {
  MapEnvironment environment;
  CapturedDiagnostics said;
  const ProgramContext context(environment, {}, &said);
  NewsWarnings warnings(context);
  for (OutputMode mode : {OutputMode::ContinuousForm, OutputMode::StandardForm,
                          OutputMode::FullScreen, OutputMode::Windowed, OutputMode::Shadowed}) {
    NewsTextReader reader(std::make_unique<MemoryInputFile>("Short|1 Jan\n" + std::string(69, 'b') +
                                                            "\n/***/\nNext\nline\n"));
    reader.SetWarnings(warnings);
    FakeFileRecord ansi, plain;
    const NewsConfig config = DefaultNewsConfig();
    OutputSet output(std::make_unique<FakeOutputFile>(ansi),
                     std::make_unique<FakeOutputFile>(plain), nullptr, config);
    const TitleLine first = reader.ReadTitleLine();
    LayoutFor(mode)(config, reader, first, output);
  }
  EXPECT_TRUE(said.lines.empty());
}

}  // namespace
}  // namespace bbs
