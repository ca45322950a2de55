/*
 * Runs a table of command tails through the word splitter and the three readers of options. The
 * output mode and the printer echo are read from the split words, the help request from the raw
 * tail. A second test gives the splitter a limit of its own.
 */
#include "generator/run/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace bbs {
namespace {

struct TailCase {
  std::string tail;  // as CommandTail gives it: upper case, trailing blanks kept
  // Blanks and tabs part words, a slash does not, so "/1/P" stays one word; without a limit given,
  // words after the tenth are dropped.
  std::vector<std::string> words;
  bool help;
  // Only the first three words count: "/5 /4 /3 /2" gives FullScreen from "/3", as "/2" stands
  // fourth.
  std::optional<OutputMode> mode;
  bool printer;
};

const TailCase kTailCases[] = {
    {"", {}, false, std::nullopt, false},
    {"/P", {"/P"}, false, std::nullopt, true},
    {"/P ", {"/P"}, false, std::nullopt, true},
    {"/3 /1", {"/3", "/1"}, false, OutputMode::ContinuousForm, false},
    {"/5 /4 /3 /2", {"/5", "/4", "/3", "/2"}, false, OutputMode::FullScreen, false},
    {"/2 /P", {"/2", "/P"}, false, OutputMode::StandardForm, true},
    {"/P /2", {"/P", "/2"}, false, OutputMode::StandardForm, true},
    {"/P /P /4", {"/P", "/P", "/4"}, false, OutputMode::Windowed, true},
    {"/1 A B /P", {"/1", "A", "B", "/P"}, false, OutputMode::ContinuousForm, false},
    {"A B C /1", {"A", "B", "C", "/1"}, false, std::nullopt, false},
    {"/4\t/P", {"/4", "/P"}, false, OutputMode::Windowed, true},
    {"/5 \t  /P\t", {"/5", "/P"}, false, OutputMode::Shadowed, true},
    {"/1/P", {"/1/P"}, false, std::nullopt, false},
    {"/?", {"/?"}, true, std::nullopt, false},
    {"?", {"?"}, true, std::nullopt, false},
    {"-?", {"-?"}, true, std::nullopt, false},
    {"/? /1", {"/?", "/1"}, false, OutputMode::ContinuousForm, false},
    {"/? ", {"/?"}, false, std::nullopt, false},
    {"A B C D E F G H I J /1 K",
     {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"},
     false,
     std::nullopt,
     false},
    {"/2 B C D E F G H I JJJ KK",
     {"/2", "B", "C", "D", "E", "F", "G", "H", "I", "JJJ"},
     false,
     OutputMode::StandardForm,
     false},
};

TEST(CommandLineTest, TailsGiveWordsHelpModeAndPrinter) {
  for (const TailCase& c : kTailCases) {
    SCOPED_TRACE("tail \"" + c.tail + "\"");
    const std::vector<std::string> words = SplitCommandWords(c.tail);
    EXPECT_EQ(words, c.words);
    // Needs the tail itself: "/?" and "/? " split into the same word, yet only the first asks for
    // help.
    EXPECT_EQ(IsHelpRequest(c.tail), c.help);
    EXPECT_EQ(SelectOutputMode(words), c.mode);
    EXPECT_EQ(WantsPrinterEcho(words), c.printer);
  }
}

TEST(CommandLineTest, LimitStopsAtTheWordBeyondIt) {
  // The double blank yields no empty word that would use up the limit.
  EXPECT_EQ(SplitCommandWords("A  B C", 2), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(SplitCommandWords("A B ", 2), (std::vector<std::string>{"A", "B"}));
}

}  // namespace
}  // namespace bbs
