// The save question and the normal end.
#include <gtest/gtest.h>

#include "config_editor/tests/editor_fixture.h"
#include "testing/fixed_texts.h"

namespace bbs {
namespace {

// The border picker, one step right (foreground 10), accepted.
const std::string kChangeBorder = std::string(kEnter) + kRight + kEnter;

// Each test starts with the default BRAVIK.CFG on disk; a test that needs another one writes over
// it before Run.
class SaveAndExitTest : public EditorTest {
 protected:
  SaveAndExitTest() { WriteDefaultConfig(); }
};

TEST_F(SaveAndExitTest, QuestionWaitsWithTheCursorAfterIt) {
  // None of the three keys after Esc answers the question, so it is still open when the input runs
  // out, which gives status 1.
  EXPECT_EQ(Run(std::string(kEsc) + "a" + kEnter + kF1), 1);
  FixedTextSection texts("bravset.save");
  EXPECT_EQ(Text(7, 40, 26), "╔═══════════" + texts["title"] + "═╗");
  EXPECT_EQ(ColorsAt(7, 52), std::make_pair(14, 1));
  EXPECT_EQ(ColorsAt(7, 40), std::make_pair(15, 7));
  EXPECT_EQ(Text(8, 40, 26), "║ " + texts["question"] + "  ║");
  EXPECT_EQ(ColorsAt(8, 42), std::make_pair(1, 7));
  EXPECT_EQ(Text(9, 40, 26), "╚════════════════════════╝");
  EXPECT_TRUE(Screen().cursorVisible());
  EXPECT_EQ(Screen().cursorRow(), 8);
  // The box covers columns 40 to 65 and the question starts at 42; two blanks and the border
  // follow it, so column 63 is the first cell after its text.
  EXPECT_EQ(Screen().cursorColumn(), 63);
  EXPECT_EQ(Bells(), 0);
}

TEST_F(SaveAndExitTest, EscReturnsToTheMenuAndAskingAgainWorks) {
  EXPECT_EQ(Run(std::string(kDown) + kEsc + kEsc), 1);
  EXPECT_FALSE(Screen().cursorVisible());
  EXPECT_EQ(Text(8, 39, 41), Cp437ToUtf8(std::string(41, '\xB0')));
  // Row 6 is the second menu item: the selection made with Down outlasts the cancelled question.
  EXPECT_EQ(ColorsAt(6, 6), std::make_pair(15, 3));
  EXPECT_TRUE(Exists("bbs/$$$TMP.BRV"));

  EXPECT_EQ(Run(std::string(kEsc) + kEsc + kChangeBorder + kEsc + "y"), 0);
  EXPECT_EQ(Config().substr(0, 8), "0;1;32\r\n");
}

TEST_F(SaveAndExitTest, AnswersEndTheEditorWithTheClosingScreen) {
  struct Case {
    const char* answer;
    std::string config;
    bool cursor;
  };
  // The new border value is as long as the six characters it replaces, so the rest of the file
  // follows from offset 6.
  const std::string changed = "0;1;32" + kDefaultConfigBytes.substr(6);
  const Case cases[] = {
      {"N", kDefaultConfigBytes, false},
      {"n", kDefaultConfigBytes, false},
      {"Y", changed, true},
      {"y", changed, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // The Y case saves the changed border; without a fresh file the y case would start its step
    // right from 10 instead of 9.
    WriteDefaultConfig();
    EXPECT_EQ(Run(kChangeBorder + kEsc + c.answer), 0);
    EXPECT_EQ(Config(), c.config);
    EXPECT_FALSE(Exists("bbs/$$$TMP.BRV"));
    EXPECT_EQ(Screen().grid().ToUtf8Text(),
              FixedText("bravset.closing.thanks") + FixedText("bravset.main.version") + "\n");
    EXPECT_EQ(ColorsAt(1, 1), std::make_pair(14, 0));
    EXPECT_EQ(ColorsAt(3, 1), std::make_pair(15, 0));
    EXPECT_EQ(Screen().cursorRow(), 3);
    EXPECT_EQ(Screen().cursorVisible(), c.cursor);
    EXPECT_EQ(Screen().fore(), 7);
    EXPECT_EQ(Screen().back(), 0);
  }
}

TEST_F(SaveAndExitTest, YesRewritesTheFileInTheEditorsOwnForm) {
  // These values equal the defaults; only the blanks, the quotes and the tenth line differ, and
  // saving drops them.
  WriteFile(
      "bbs/BRAVIK.CFG",
      "  0;1;34  \r\n\"40\"\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\nC:\\\r\n0;1;33\r\n44\r\nextra\r\n");
  EXPECT_EQ(Run(std::string(kEsc) + "Y"), 0);
  EXPECT_EQ(Config(), kDefaultConfigBytes);
}

TEST_F(SaveAndExitTest, EndWithoutScratchFileIsStillNormal) {
  // The hook runs only when a save replaces BRAVIK.CFG, hence the answer y below; it throws
  // nothing, so the save still goes through.
  HookFiles<BeforeReplaceFile>([this](const std::string& path) {
    // Gone behind the editor's back just before the end.
    if (EndsWith(path, "BRAVIK.CFG")) std::filesystem::remove(HostPath("bbs/$$$TMP.BRV"));
  });
  EXPECT_EQ(Run(std::string(kEsc) + "y"), 0);
  EXPECT_EQ(Row(1).substr(0, 29), "Thanks for using BRAVSET 2.02");
}

}  // namespace
}  // namespace bbs
