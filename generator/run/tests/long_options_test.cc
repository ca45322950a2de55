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

}  // namespace
}  // namespace bbs
