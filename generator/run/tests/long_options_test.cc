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
                                                      {"board", "Mystic"},
                                                      {"help", {}},
                                                      {"version", {}}});
  EXPECT_TRUE(read.check && read.preview && read.sauce && read.help && read.version);
  EXPECT_EQ(read.board, "Mystic");
  EXPECT_TRUE(read.unknown.empty());
}

TEST(GeneratorOptionsTest, KeepsWhatItDoesNotKnowAsTyped) {
  const GeneratorOptions read = ReadGeneratorOptions(
      {{"colour", {}}, {"check", "yes"}, {"board", {}}, {"", {}}, {"Help", {}}, {"x", "1=2"}});
  EXPECT_EQ(read.unknown, (std::vector<std::string>{"--colour", "--check=yes", "--board", "--",
                                                    "--Help", "--x=1=2"}));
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
  EXPECT_EQ(wrong.unknown, (std::vector<std::string>{"--utf8=yes", "--html",
                                                     "--atom=", "--json-feed", "--site="}));
  EXPECT_FALSE(wrong.utf8 || wrong.html || wrong.atom || wrong.jsonFeed || wrong.site);
}

}  // namespace
}  // namespace bbs
