#include "generator/run/long_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bbs {
namespace {

TEST(GeneratorOptionsTest, ReadsSwitchesAndTheBoard) {
  const GeneratorOptions read = ReadGeneratorOptions({{"check", {}},
                                                      {"preview", {}},
                                                      {"sauce", {}},
                                                      {"quiet", {}},
                                                      {"board", "Mystic"},
                                                      {"help", {}},
                                                      {"version", {}}});
  EXPECT_TRUE(read.check && read.preview && read.sauce && read.quiet && read.help && read.version);
  EXPECT_EQ(read.board, "Mystic");
  EXPECT_TRUE(read.unknown.empty());
  EXPECT_TRUE(read.valueless.empty());
}

TEST(GeneratorOptionsTest, KeepsWhatItDoesNotKnowAsTyped) {
  const GeneratorOptions read = ReadGeneratorOptions(
      {{"colour", {}}, {"check", "yes"}, {"board", {}}, {"", {}}, {"Help", {}}, {"x", "1=2"}});
  EXPECT_EQ(read.unknown,
            (std::vector<std::string>{"--colour", "--check=yes", "--", "--Help", "--x=1=2"}));
  // A board option at the end of the line, with nothing after it to take as its value.
  EXPECT_EQ(read.valueless, std::vector<std::string>{"--board"});
  EXPECT_FALSE(read.check || read.help || read.board);
}

// The surfaces: a switch and the options that name a file or an address, none of which takes
// an empty value or goes without one.
TEST(GeneratorOptionsTest, ReadsTheSurfacesEachNamingItsFile) {
  const GeneratorOptions read = ReadGeneratorOptions({{"utf8", {}},
                                                      {"html", "/srv/www/news.html"},
                                                      {"html-fragment", "frag.html"},
                                                      {"atom", "news.atom"},
                                                      {"json-feed", "news.json"},
                                                      {"site", "https://bbs.example.org/"}});
  EXPECT_TRUE(read.utf8);
  EXPECT_EQ(read.html, "/srv/www/news.html");
  EXPECT_EQ(read.htmlFragment, "frag.html");
  EXPECT_EQ(read.atom, "news.atom");
  EXPECT_EQ(read.jsonFeed, "news.json");
  EXPECT_EQ(read.site, "https://bbs.example.org/");
  EXPECT_TRUE(read.unknown.empty());
  const GeneratorOptions wrong = ReadGeneratorOptions(
      {{"utf8", "yes"}, {"html", {}}, {"atom", ""}, {"json-feed", {}}, {"site", ""}});
  EXPECT_EQ(wrong.unknown, (std::vector<std::string>{"--utf8=yes", "--atom=", "--site="}));
  // Given last on the line, with nothing after them to take as their values.
  EXPECT_EQ(wrong.valueless, (std::vector<std::string>{"--html", "--json-feed"}));
  EXPECT_FALSE(wrong.utf8 || wrong.html || wrong.atom || wrong.jsonFeed || wrong.site);
}

// The command line is split by the same table the options are read with: what takes a value
// takes the next argument.
TEST(GeneratorOptionsTest, TheTableSplitsTheCommandLine) {
  const ProgramArguments split({"/3", "--board", "mystic", "--quiet", "/p"}, kGeneratorOptionForms);
  EXPECT_EQ(split.tail, "/3 /P");
  const GeneratorOptions read = ReadGeneratorOptions(split.longOptions);
  EXPECT_EQ(read.board, "mystic");
  EXPECT_TRUE(read.quiet);
  EXPECT_TRUE(read.unknown.empty());
}

}  // namespace
}  // namespace bbs
