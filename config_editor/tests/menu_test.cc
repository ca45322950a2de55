// The menu's keys: moving the highlight, opening the dialogs, coming back to the same item.
#include <gtest/gtest.h>

#include "config_editor/tests/editor_fixture.h"

namespace bbs {
namespace {

class MenuTest : public EditorTest {
 protected:
  // A new fixture is built for each test, so every test starts from the default configuration.
  MenuTest() { WriteDefaultConfig(); }

  // The items shown in 15 on 3; a sound menu has exactly one.
  std::vector<int> HighlightedItems() const {
    std::vector<int> items;
    // Item n stands on screen row n + 4, so the six items fill rows 5 to 10; one cell in column 6
    // stands for the whole item.
    for (int item = 1; item <= 6; ++item)
      if (ColorsAt(item + 4, 6) == std::make_pair(15, 3)) items.push_back(item);
    return items;
  }
};

TEST_F(MenuTest, UpAndDownMoveTheHighlightAndWrapAround) {
  struct Case {
    std::string keys;
    int item;
  };
  // Six items make a full circle: seven Ups go once round and one further, from item 1 to item 6.
  const Case cases[] = {
      {"", 1},
      {kDown, 2},
      {kUp, 6},
      {std::string(kUp) + kDown, 1},
      {Times(5, kDown), 6},
      {Times(6, kDown), 1},
      {Times(7, kUp), 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    // Status 1 means the keys ran out while the editor was still waiting, so the screen is the one
    // left by the last key.
    EXPECT_EQ(Run(c.keys), 1);
    EXPECT_EQ(HighlightedItems(), std::vector<int>{c.item});
    for (int item = 1; item <= 6; ++item) {
      if (item != c.item) {
        EXPECT_EQ(ColorsAt(item + 4, 6), std::make_pair(7, 1)) << item;
      }
    }
  }
}

TEST_F(MenuTest, OtherKeysChangeNothingAndMakeNoSound) {
  EXPECT_EQ(Run(std::string(kLeft) + kRight + "a5 \t" + kF1 + kBackspace), 1);
  EXPECT_EQ(HighlightedItems(), std::vector<int>{1});
  EXPECT_EQ(Bells(), 0);
  // The colour picker would cover these cells, so untouched filler shows that no dialog opened.
  EXPECT_EQ(Text(5, 41, 10), "░░░░░░░░░░");
}

TEST_F(MenuTest, EnterOpensTheHighlightedItemsDialog) {
  struct Case {
    int item;
    int row;
    int column;
    std::string shown;
  };
  const Case cases[] = {
      {1, 5, 41, "           COLOR SAMPLE            "},
      {4, 5, 41, "           COLOR SAMPLE            "},
      {5, 8, 42, "Directory to copy: "},
      {6, 8, 42, "Save Changes (Y/N) ? "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    EXPECT_EQ(Run(Times(c.item - 1, kDown) + kEnter), 1);
    // The size counts bytes, which equals columns only while the expected texts stay ASCII.
    EXPECT_EQ(Text(c.row, c.column, static_cast<int>(c.shown.size())), c.shown);
  }
}

TEST_F(MenuTest, EscAsksTheSaveQuestionWhateverIsHighlighted) {
  for (int item : {1, 3}) {
    SCOPED_TRACE(item);
    EXPECT_EQ(Run(Times(item - 1, kDown) + kEsc), 1);
    EXPECT_EQ(Text(8, 42, 21), "Save Changes (Y/N) ? ");
  }
}

TEST_F(MenuTest, AfterADialogTheSameItemStaysHighlightedAndTheWorkAreaIsRestored) {
  // Two Downs reach item 3, and the last Down must give 4; a highlight reset to item 1 by the
  // dialog would give 2.
  EXPECT_EQ(Run(Times(2, kDown) + kEnter + kRight + kEsc + kDown), 1);
  EXPECT_EQ(HighlightedItems(), std::vector<int>{4});
  for (int row = 4; row <= 18; ++row)
    EXPECT_EQ(Text(row, 39, 41), Cp437ToUtf8(std::string(41, '\xB0'))) << row;
  EXPECT_EQ(Text(21, 35, 15), " BRAVSET; 2.02 ");
}

}  // namespace
}  // namespace bbs
