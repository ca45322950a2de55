// The colours each board's colour codes set, worked out by hand from each board's code reader.

#include "generator/reading/board_code_colours.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bbs {
namespace {

std::string Describe(const TextAttribute& colours) {
  return std::to_string(colours.fore) + "/" + std::to_string(colours.back) +
         (colours.blink ? "*" : "");
}

// Synchronet's Ctrl-A and WWIV's heart (Ctrl-C), before the character of a code.
const std::string kCtrlA = "\x01";
const std::string kHeart = "\x03";

struct Step {
  std::string code;
  std::string after;  // "fore/back", "*" when blinking
};

// The codes read one after the other by one reader, from light grey on black; each expectation
// follows from the one before it.
void ExpectSteps(BoardDialect dialect, const std::vector<Step>& steps,
                 TextAttribute start = TextAttribute{}) {
  BoardCodeColours colours(dialect);
  TextAttribute now = start;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.code);
    now = colours.After(step.code, now);
    EXPECT_EQ(Describe(now), step.after);
  }
}

TEST(BoardCodeColours, SynchronetCtrlACodes) {
  ExpectSteps(BoardDialect::Synchronet,
              {
                  {kCtrlA + "R", "4/0"},   {kCtrlA + "H", "12/0"},
                  {kCtrlA + "y", "14/0"},  // keeps its bright
                  {kCtrlA + "1", "14/4"},  // 1 is a red background
                  {kCtrlA + "4", "14/1"},  {kCtrlA + "+", "14/1"},
                  {kCtrlA + "I", "14/1*"}, {kCtrlA + "0", "14/0*"},
                  {kCtrlA + "k", "8/0*"},  {kCtrlA + "-", "14/1"},  // back from the stack
                  {kCtrlA + "-", "7/0"},                            // none left: bright goes
                  {kCtrlA + "-", "7/0"},   {kCtrlA + "6", "7/3"},
                  {kCtrlA + "_", "7/0"},   {kCtrlA + "W", "7/0"},
                  {kCtrlA + "E", "7/0"},  // no iCE colours
                  {kCtrlA + "U", "10/0"},  {kCtrlA + "u", "2/0"},
                  {kCtrlA + "V", "15/0"},  {kCtrlA + "v", "2/0"},
                  {kCtrlA + "5", "2/5"},   {kCtrlA + "n", "7/0"},
              });
}

TEST(BoardCodeColours, PipeCodes) {
  // Synchronet: the foreground below 16 (the background kept), else the upper half.
  ExpectSteps(BoardDialect::Synchronet, {
                                            {"|14", "14/0"},
                                            {"|17", "14/1"},
                                            {"|03", "3/1"},
                                            {"|16", "3/0"},
                                            {"|28", "3/4*"},
                                            {"|12", "12/4*"},
                                            {"|32", "15/0"},  // its own foreground, bright
                                            {"|01", "1/0"},
                                        });
  // Mystic: a dark colour after a bright one resets, and blinking goes.
  ExpectSteps(BoardDialect::Mystic,
              {
                  {"|14", "14/2*"},
                  {"|23", "14/7*"},
                  {"|07", "7/7"},
                  {"|T3", "7/7"},  // the theme's
                  {"|02", "2/7"},
                  {"|16", "2/0"},
              },
              TextAttribute{7, 2, true});
  ExpectSteps(BoardDialect::Talisman, {{"|11", "11/0"}, {"|20", "11/4"}, {"|00", "0/4"}});
}

TEST(BoardCodeColours, WwivCallerColoursAndPipeCodes) {
  ExpectSteps(BoardDialect::Wwiv, {
                                      {kHeart + "1", "11/0"},
                                      {kHeart + "4", "15/1"},
                                      {"|3", "3/1"},
                                      {"|12", "12/1"},
                                      {"|18", "12/2"},
                                      {"|#2", "14/0"},
                                      {"|#", "7/0"},
                                      {kHeart + "9", "3/0"},
                                      {kHeart + "A", "7/0"},  // no colour of that number
                                      {"|25", "7/1"},         // the blinking bit shows as italics
                                  });
  // Blinking already there stays.
  ExpectSteps(BoardDialect::Wwiv, {{"|25", "7/1*"}, {kHeart + "5", "10/0"}},
              TextAttribute{7, 0, true});
}

TEST(BoardCodeColours, PcBoardAttributes) {
  ExpectSteps(BoardDialect::PcBoard, {
                                         {"@X1F", "15/1"},
                                         {"@x4e", "14/4"},
                                         {"@X00", "14/4"},
                                         {"@XFF", "14/4"},
                                         {"@X8A", "10/0*"},
                                         {"@X07", "7/0"},
                                     });
}

TEST(BoardCodeColours, BoardsWithoutColourCodesChangeNothing) {
  for (const BoardDialect dialect : {BoardDialect::Enigma, BoardDialect::None}) {
    ExpectSteps(dialect, {{"|14", "7/0"}, {kCtrlA + "R", "7/0"}});
  }
}

}  // namespace
}  // namespace bbs
