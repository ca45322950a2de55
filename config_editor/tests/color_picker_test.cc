// The colour picker: its window, stepping through the colours, storing and keeping a pair.
#include <gtest/gtest.h>

#include "common/news_config.h"
#include "config_editor/tests/editor_fixture.h"
#include "testing/fixed_texts.h"

namespace bbs {
namespace {

// Saves the edit: Esc in the menu, then "y" at the question.
const std::string kSave = std::string(kEsc) + "y";

// Starts from the nine default lines and swaps in the given ones, each ended by CR LF. With no
// changes the result equals kDefaultConfigBytes.
std::string ConfigWith(std::initializer_list<std::pair<ConfigValue, const char*>> changes) {
  std::vector<std::string> lines = {"0;1;34", "40",   "0;1;32", "42", "0;0;37",
                                    "40",     "C:\\", "0;1;33", "44"};
  // ConfigValue numbers start at 1, so BorderFore (1) lands in lines[0] and DateBack (9) in
  // lines[8]; a value of 0 would index out of range.
  for (auto [value, text] : changes) lines[static_cast<size_t>(value) - 1] = text;
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

class ColorPickerTest : public EditorTest {
 protected:
  ColorPickerTest() { WriteDefaultConfig(); }
  // Four cells for the foreground: a blank, one or two digits, a blank, and the cell a two-digit
  // number needs when the digits are fewer. The background stays within 0 to 7, so three cells
  // hold it.
  std::string ForeShown() const { return Text(16, 54, 4); }
  std::string BackShown() const { return Text(16, 64, 3); }
};

TEST_F(ColorPickerTest, OpensOnTheDefaultBorderColorWithItsKeys) {
  FixedTextSection texts("bravset.picker");
  // Status 1 means the keys ran out with the picker still open, which leaves its window on the
  // grid to be read.
  EXPECT_EQ(Run(kEnter), 1);
  EXPECT_EQ(Text(4, 40, 37), "╔" + Times(35, "═") + "╗");
  EXPECT_EQ(Text(5, 40, 37), "║" + texts["sample"] + "║");
  EXPECT_EQ(ColorsAt(5, 41), std::make_pair(9, 0));
  EXPECT_EQ(ColorsAt(5, 75), std::make_pair(9, 0));
  EXPECT_EQ(ColorsAt(5, 40), std::make_pair(8, 0));

  EXPECT_EQ(Text(10, 47, 22), "╔═══════" + texts["keys"] + "═══════╗");
  EXPECT_EQ(ColorsAt(10, 55), std::make_pair(7, 4));
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const std::string number = std::to_string(i + 1);
    const std::string line = texts.Utf8("sign." + number) + texts.Utf8("key." + number);
    // Text returns UTF-8, so the cut is made in bytes by the expected line's size; whatever
    // follows the line in the 18 cells is not compared.
    EXPECT_EQ(Text(11 + i, 49, 18).substr(0, line.size()), line);
    EXPECT_EQ(ColorsAt(11 + i, 49), std::make_pair(7, 4));
    EXPECT_EQ(ColorsAt(11 + i, 52), std::make_pair(15, 4));
  }
  // Each number a space, its digits and a space, from column 54 and 64.
  std::string numbers = texts["numbers"];
  // Column 49 is offset 0 here, so offset 5 is column 54, and the appended " 0 " falls on columns
  // 64 to 66.
  numbers.replace(5, 3, " 9 ").append(" 0 ");
  EXPECT_EQ(Text(16, 49, 18), numbers);
  EXPECT_EQ(ColorsAt(16, 53), std::make_pair(15, 4));
  EXPECT_EQ(ColorsAt(16, 57), std::make_pair(15, 0));
  EXPECT_EQ(ColorsAt(16, 64), std::make_pair(15, 0));
  EXPECT_EQ(ColorsAt(16, 67), std::make_pair(12, 4));
  EXPECT_EQ(Text(17, 47, 22), "╚════════════════════╝");
  EXPECT_EQ(At(18, 70), (Cell{176, 7, 0}));
}

TEST_F(ColorPickerTest, CursorKeysStepAndWrapTheColorsAndTheSampleFollows) {
  struct Case {
    std::string keys;
    std::string fore;
    std::string back;
    int foreNumber;
    int backNumber;
  };
  // Every case starts from 9 on 0. Ten steps left pass 0 after nine and wrap to 31; Down from
  // background 0 wraps to 7, and eight times Up comes full circle.
  const Case cases[] = {
      {kRight, " 10 ", " 0 ", 10, 0},
      // A shorter number leaves one blank behind.
      {std::string(kRight) + kLeft, " 9  ", " 0 ", 9, 0},
      {Times(10, kLeft), " 31 ", " 0 ", 31, 0},
      {Times(10, kLeft) + kRight, " 0  ", " 0 ", 0, 0},
      {kDown, " 9  ", " 7 ", 9, 7},
      {std::string(kDown) + kUp, " 9  ", " 0 ", 9, 0},
      {Times(3, kUp), " 9  ", " 3 ", 9, 3},
      {Times(8, kUp), " 9  ", " 0 ", 9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fore + "/" + c.back);
    EXPECT_EQ(Run(kEnter + c.keys), 1);
    EXPECT_EQ(ForeShown(), c.fore);
    EXPECT_EQ(BackShown(), c.back);
    EXPECT_EQ(ColorsAt(5, 41), std::make_pair(c.foreNumber, c.backNumber));
    // Wrapping past either end is an ordinary step and sounds no tone.
    EXPECT_EQ(Bells(), 0);
  }
}

TEST_F(ColorPickerTest, EnterStoresThePairOfTheOpeningItem) {
  struct Case {
    int item;
    std::string keys;
    std::string config;
  };
  // Right adds one to the foreground and Up one to the background. Item 1 goes from 9 on 0 to 17
  // on 1: 17 is blinking blue, "5;0;34", and 1 is "44".
  const Case cases[] = {
      {1, "", ConfigWith({})},
      {1, Times(8, kRight) + kUp,
       ConfigWith({{ConfigValue::BorderFore, "5;0;34"}, {ConfigValue::BorderBack, "44"}})},
      {2, std::string(kLeft) + kDown,
       ConfigWith({{ConfigValue::HeaderFore, "0;1;34"}, {ConfigValue::HeaderBack, "44"}})},
      {3, Times(24, kRight), ConfigWith({{ConfigValue::TextFore, "5;1;37"}})},
      // The date pair is 8 and 9: the copy directory lies between it and the text pair.
      {4, std::string(kRight) + kDown,
       ConfigWith({{ConfigValue::DateFore, "0;1;37"}, {ConfigValue::DateBack, "40"}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // The previous case saved its own pair, so the defaults must be put back first.
    WriteDefaultConfig();
    EXPECT_EQ(Run(Times(c.item - 1, kDown) + kEnter + c.keys + kEnter + kSave), 0);
    EXPECT_EQ(Config(), c.config);
  }
}

TEST_F(ColorPickerTest, EscKeepsThePairEvenWhenItHasNoNumber) {
  // "1;34" lacks the leading "0;" and matches no colour number. Had Esc stored the colour on show,
  // this text would come back rewritten.
  WriteFile("bbs/BRAVIK.CFG", ConfigWith({{ConfigValue::BorderFore, "1;34"}}));
  EXPECT_EQ(Run(kEnter + Times(3, kRight) + kEsc + kSave), 0);
  EXPECT_EQ(Config(), ConfigWith({{ConfigValue::BorderFore, "1;34"}}));
}

TEST_F(ColorPickerTest, ValueWithoutANumberOpensOnTheLastPickersColor) {
  WriteFile("bbs/BRAVIK.CFG",
            ConfigWith({{ConfigValue::BorderFore, "1;34"}, {ConfigValue::BorderBack, "4"}}));
  // First opening: nothing shown before, so 0 on 0.
  EXPECT_EQ(Run(kEnter), 1);
  EXPECT_EQ(ForeShown(), " 0  ");
  EXPECT_EQ(BackShown(), " 0 ");

  // After the header picker (10 on 2) the border picker starts from 10 on 2.
  const std::string header_then_border = std::string(kDown) + kEnter + kEsc + kUp + kEnter;
  // Esc leaves the header picker without storing, yet the colour it showed is still the one the
  // next picker falls back on.
  EXPECT_EQ(Run(header_then_border), 1);
  EXPECT_EQ(ForeShown(), " 10 ");
  EXPECT_EQ(BackShown(), " 2 ");
  // Enter without a step stores the borrowed colour, so both unnumbered border values become
  // regular ones.
  EXPECT_EQ(Run(header_then_border + kEnter + kSave), 0);
  EXPECT_EQ(Config(),
            ConfigWith({{ConfigValue::BorderFore, "0;1;32"}, {ConfigValue::BorderBack, "42"}}));
}

TEST_F(ColorPickerTest, OtherKeysSoundTheErrorToneAndChangeNothing) {
  EXPECT_EQ(Run(std::string(kEnter) + "a5\t " + kF1 + kBackspace), 1);
  EXPECT_EQ(Bells(), 6);
  // Six keys, as F1's three-byte sequence counts once; each refused key costs one tone and 33 ms
  // of sleep.
  EXPECT_EQ(Keyboard().sleptMs(), 6 * 33);
  EXPECT_EQ(ForeShown(), " 9  ");
  EXPECT_EQ(BackShown(), " 0 ");
}

}  // namespace
}  // namespace bbs
