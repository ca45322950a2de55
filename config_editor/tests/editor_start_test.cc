// Start-up of bravset: the working directory, the /CREATE dialog, the scratch file and the main
// screen with its menu.
#include <gtest/gtest.h>

#include "config_editor/tests/editor_fixture.h"
#include "testing/fixed_texts.h"

namespace bbs {
namespace {

using StartTest = EditorTest;

TEST_F(StartTest, WithoutBravikExplainsHowToSetItAndEnds) {
  env_.Set("BRAVIK", "");
  WriteDefaultConfig();
  EXPECT_EQ(Run("x"), 1);
  FixedTextSection texts("bravset.environment");
  std::string explanation;
  for (const std::string& line : texts.NamesIn("")) explanation += texts[line] + "\n";
  EXPECT_EQ(Keyboard().streamed(), explanation);
  EXPECT_FALSE(Keyboard().gridMode());
  EXPECT_FALSE(Exists("bbs/$$$TMP.BRV"));
}

// One session at a time in a working directory: a second one stops with its fatal report before
// the create question, and leaves BRAVIK.CFG and the first session's scratch file as they were.
TEST_F(StartTest, ASecondSessionInTheSameDirectoryStopsTouchingNothing) {
  WriteFile("bbs/BRAVIK.CFG", "custom");
  WriteFile("bbs/$$$TMP.BRV", "C:\\FIRST\r\n");
  HostFileSystem first(env_);
  first.ClaimWorkingDirectory("C:\\BBS\\", DirectoryUser::Editor);
  EXPECT_EQ(Run("y", {"/CREATE"}), 1);
  EXPECT_EQ(Text(6, 31, 23), "Path/File access error.");
  EXPECT_EQ(Run(std::string("\r"), {"/CREATE"}), 1);
  EXPECT_EQ(Text(3, 1, 30), "ERROR: Path/File access error.");
  EXPECT_EQ(Config(), "custom");
  EXPECT_EQ(Scratch(), "C:\\FIRST\r\n");
}

// A bulletin run in the same directory is no obstacle.
TEST_F(StartTest, ASessionStartsBesideABulletinRun) {
  WriteDefaultConfig();
  HostFileSystem generator(env_);
  generator.ClaimWorkingDirectory("C:\\BBS\\", DirectoryUser::Generator);
  EXPECT_EQ(Run(""), 1);
  EXPECT_EQ(Text(5, 6, 19), " Border color      ");
  EXPECT_EQ(Scratch(), "C:\\\r\n");
}

TEST_F(StartTest, WorkingDirectoryIsBravikInUpperCaseWithOneBackslash) {
  WriteDefaultConfig();
  for (const char* bravik : {"c:\\bbs", "C:\\BBS\\", "c:/bbs"}) {
    SCOPED_TRACE(bravik);
    env_.Set("BRAVIK", bravik);
    std::filesystem::remove(HostPath("bbs/$$$TMP.BRV"));
    EXPECT_EQ(Run(""), 1);
    EXPECT_EQ(Scratch(), "C:\\\r\n");
    EXPECT_EQ(Text(5, 6, 19), " Border color      ");
  }
}

TEST_F(StartTest, OnlyTheExactTailSlashCreateAsksTheCreateQuestion) {
  struct Case {
    std::vector<std::string> args;
    bool asks;
  };
  const Case cases[] = {{{"/create"}, true},       {{"/CREATE"}, true},   {{"", "/Create"}, true},
                        {{"/CREATE", "X"}, false}, {{"/CREATE "}, false}, {{"CREATE"}, false}};
  WriteDefaultConfig();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.back());
    Run("", c.args);
    EXPECT_EQ(Keyboard().streamed().starts_with("Although BRAVIK.CFG already exists"), c.asks);
  }
}

TEST_F(StartTest, CreateAnsweredYesWritesTheDefaultsOverAnyFileAndOpensOnThem) {
  WriteFile("bbs/BRAVIK.CFG", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nD:\\X\r\n8\r\n9\r\n");
  EXPECT_EQ(Run("y" + std::string(kEnter), {"/create"}), 1);
  FixedTextSection question("bravset.create.question");
  FixedTextSection yes("bravset.create.yes");
  // The answer lands after the question mark; an empty line stands before the last line.
  EXPECT_EQ(Keyboard().streamed(),
            question["1"] + "\n" + question["2"] + yes["1"] + "\n\n" + yes["2"] + "\n");
  // The copy directory is left empty: the working directory, where the bulletin is made.
  EXPECT_EQ(Config(), kCreatedConfigBytes);
  EXPECT_EQ(Config().size(), 50u);
  // Enter during the pause is the menu's first key: the border picker on the default colours.
  EXPECT_EQ(Text(16, 54, 4), " 9  ");
  EXPECT_EQ(Text(16, 64, 3), " 0 ");
  EXPECT_EQ(Scratch(), "\r\n");
}

TEST_F(StartTest, CreatedEmptyDirectoryIsTheDefaultAndEnterAcceptsItAgain) {
  EXPECT_EQ(Run("y" + Times(4, kDown) + kEnter, {"/CREATE"}), 1);
  EXPECT_EQ(Text(10, 42, 10), "Default:  ");
  // Enter on the empty field takes the working directory, which exists: no tone, no question.
  EXPECT_EQ(Run(Times(4, kDown) + kEnter + kEnter + kEsc + "y"), 0);
  EXPECT_EQ(Bells(), 0);
  EXPECT_EQ(Config(), kCreatedConfigBytes);
}

// A copy directory C:\ read from an existing file stays as it is, /CREATE answered N included.
TEST_F(StartTest, LoadedDriveRootIsKept) {
  WriteDefaultConfig();
  EXPECT_EQ(Run(std::string("n") + kEsc + "y", {"/CREATE"}), 0);
  EXPECT_EQ(Config(), kDefaultConfigBytes);
}

// Without its working directory the editor says so on its closing screen; standard error names
// the directory as BRAVIK gives it.
TEST_F(StartTest, MissingWorkingDirectoryIsNamedOnStandardError) {
  const std::string missing = dir_ / "gone/news";
  for (const std::string& bravik : {std::string("c:\\gone"), missing}) {
    SCOPED_TRACE(bravik);
    env_.Set("BRAVIK", bravik);
    EXPECT_EQ(Run(""), 1);
    EXPECT_EQ(Text(3, 1, 23), "ERROR: Path not found. ");
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{
                                bravik + ": the working directory named by BRAVIK was not found"});
  }
}

TEST_F(StartTest, CreateAnsweredNoKeepsTheFile) {
  const std::string custom = "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\nD:\\X\r\n8\r\n9\r\n";
  WriteFile("bbs/BRAVIK.CFG", custom);
  EXPECT_EQ(Run("N", {"/create"}), 1);
  FixedTextSection question("bravset.create.question");
  FixedTextSection no("bravset.create.no");
  EXPECT_EQ(Keyboard().streamed(), question["1"] + "\n" + question["2"] + no["1"] + "\n\n" +
                                       no["2"] + "\n" + no["3"] + "\n");
  EXPECT_EQ(Config(), custom);
  EXPECT_EQ(Scratch(), "D:\\X\r\n");
  // No key came during the pause: it lasted its two seconds.
  EXPECT_EQ(Keyboard().sleptMs(), 2000);
}

TEST_F(StartTest, CreateAnsweredOtherwisePrintsNothingAndDoesNotPause) {
  WriteDefaultConfig();
  EXPECT_EQ(Run("x", {"/create"}), 1);
  EXPECT_TRUE(Keyboard().streamed().ends_with("Proceed anyway (y/n)? "));
  EXPECT_EQ(Keyboard().sleptMs(), 0);
  EXPECT_EQ(Text(5, 6, 19), " Border color      ");
}

TEST_F(StartTest, CreateAnsweredOtherwiseWithoutAFileReportsItMissing) {
  EXPECT_EQ(Run("x", {"/create"}), 1);
  EXPECT_FALSE(Exists("bbs/BRAVIK.CFG"));
  EXPECT_EQ(Text(3, 8, 21), "BRAVIK.CFG not found!");
}

TEST_F(StartTest, MainScreenShowsTheShadedBackgroundTitleAndMenu) {
  WriteDefaultConfig();
  EXPECT_EQ(Run(""), 1);

  EXPECT_EQ(Row(1), std::string(80, ' '));
  for (int row : {2, 3, 13, 20, 22, 23, 24}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(Row(row), Cp437ToUtf8(std::string(80, '\xB0')));
    EXPECT_EQ(ColorsAt(row, 1), std::make_pair(15, 0));
    EXPECT_EQ(ColorsAt(row, 80), std::make_pair(15, 0));
  }
  std::string bottom;
  for (int i = 0; i < 80; ++i) bottom += "═";
  EXPECT_EQ(Row(25), bottom);
  EXPECT_EQ(ColorsAt(25, 40), std::make_pair(9, 0));

  FixedTextSection texts("bravset.main");
  EXPECT_EQ(Text(21, 34, 17),
            "░" + texts["title_before"] + texts["version"] + texts["title_after"] + "░");
  EXPECT_EQ(ColorsAt(21, 35), std::make_pair(0, 7));
  EXPECT_EQ(ColorsAt(21, 49), std::make_pair(0, 7));

  EXPECT_EQ(Text(4, 5, 21), "╔═══════════════════╗");
  EXPECT_EQ(Text(11, 5, 21), "╚═══════════════════╝");
  for (int item = 1; item <= 6; ++item) {
    SCOPED_TRACE(item);
    EXPECT_EQ(Text(item + 4, 5, 21), "║" + texts["menu." + std::to_string(item)] + "║");
    EXPECT_EQ(ColorsAt(item + 4, 6), item == 1 ? std::make_pair(15, 3) : std::make_pair(7, 1));
    EXPECT_EQ(ColorsAt(item + 4, 24), item == 1 ? std::make_pair(15, 3) : std::make_pair(7, 1));
    EXPECT_EQ(ColorsAt(item + 4, 5), std::make_pair(11, 1));
  }
  // The shadow shows the shade beneath in grey on black.
  EXPECT_EQ(At(5, 26), (Cell{176, 7, 0}));
  EXPECT_EQ(At(11, 27), (Cell{176, 7, 0}));
  EXPECT_EQ(At(12, 7), (Cell{176, 7, 0}));
  EXPECT_EQ(At(12, 27), (Cell{176, 7, 0}));
  EXPECT_EQ(At(12, 6), (Cell{176, 15, 0}));
  EXPECT_EQ(At(4, 26), (Cell{176, 15, 0}));

  EXPECT_FALSE(Screen().cursorVisible());
  EXPECT_EQ(Bells(), 0);
}

}  // namespace
}  // namespace bbs
