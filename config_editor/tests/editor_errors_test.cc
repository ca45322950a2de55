// The editor's error ends: the fatal box and closing screen, the missing configuration, failed
// saves, a missing working directory and keyboard input that runs out.
#include <gtest/gtest.h>

#include "config_editor/editor_errors.h"
#include "config_editor/tests/editor_fixture.h"
#include "testing/fixed_texts.h"

namespace bbs {
namespace {

const std::string kEightLines =
    "0;1;34\r\n40\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\nC:\\\r\n0;1;33\r\n";
const std::string kMissingParameters = FixedText("bravset.error.62");
// The closing line: the thanks with the editor's version.
const std::string kThanks = FixedText("bravset.closing.thanks") + FixedText("bravset.main.version");

using EditorErrorsTest = EditorTest;

// Every number of the editor's table has the message the fixed texts give it.
TEST(EditorErrorMessageTest, EveryFatalNumberHasItsMessage) {
  FixedTextSection texts("bravset.error");
  for (const int code : {4, 5, 6, 7, 9, 14, 16, 25, 27, 57, 61, 62, 64, 67, 68, 71, 72, 75}) {
    EXPECT_EQ(EditorErrorMessage(RunError(ErrorCode{code}, "BRAVIK.CFG")),
              texts[std::to_string(code)])
        << "code " << code;
  }
  for (const int code : {24, 70, 255}) {
    EXPECT_EQ(EditorErrorMessage(RunError(ErrorCode{code}, "BRAVIK.CFG")), texts["other"])
        << "code " << code;
  }
  // A missing file other than BRAVIK.CFG is named by the file the error carries.
  EXPECT_EQ(EditorErrorMessage(RunError(ErrorCode::FileNotFound, "$$$TMP.BRV")),
            "$$$TMP.BRV" + texts["53"]);
}

TEST_F(EditorErrorsTest, ShortConfigurationShowsTheFatalBoxUntilEnter) {
  WriteFile("bbs/BRAVIK.CFG", kEightLines);
  EXPECT_EQ(Run("ab "), 1);
  EXPECT_EQ(Bells(), 2);
  // 55 characters: the text from column 15, the frame two columns left of it.
  EXPECT_EQ(Text(5, 13, 1), "╔");
  EXPECT_EQ(Text(5, 71, 1), "╗");
  EXPECT_EQ(Text(6, 13, 59), "║ " + kMissingParameters + " ║");
  EXPECT_EQ(ColorsAt(6, 15), std::make_pair(31, 4));
  FixedTextSection texts("bravset.fatal");
  EXPECT_EQ(Text(7, 35, 15), "═" + texts["press_enter"] + "═");
  EXPECT_EQ(ColorsAt(7, 36), std::make_pair(7, 4));
  EXPECT_EQ(ColorsAt(8, 73), std::make_pair(7, 0));
  EXPECT_EQ(Config(), kEightLines);
}

TEST_F(EditorErrorsTest, EnterAtTheFatalBoxLeavesTheClosingScreenWithTheMessage) {
  WriteFile("bbs/BRAVIK.CFG", kEightLines);
  EXPECT_EQ(Run(std::string("ab") + kEsc + kEnter + "z"), 1);
  FixedTextSection texts("bravset.closing");
  EXPECT_EQ(Screen().grid().ToUtf8Text(), texts["thanks"] + FixedText("bravset.main.version") +
                                              "\n\n" + texts["error"] + kMissingParameters + "\n");
  EXPECT_EQ(ColorsAt(1, 1), std::make_pair(14, 0));
  EXPECT_EQ(ColorsAt(3, 1), std::make_pair(12, 0));
  EXPECT_EQ(ColorsAt(3, 8), std::make_pair(28, 0));
}

TEST_F(EditorErrorsTest, MissingConfigurationEndsAtOnceWithItsOwnScreen) {
  // No file, or a working directory that does not exist, read at start or written by /CREATE:
  // /CREATE would not help the second, so it is told apart.
  struct Case {
    const char* name;
    const char* bravik;
    std::vector<std::string> args;
    std::string keys;
    std::string message;
  };
  FixedTextSection texts("bravset.missing");
  const std::string path_not_found = texts["working_directory"];
  const Case cases[] = {
      {"no file", "c:\\bbs", {}, "x", texts["config"]},
      {"no working directory", "c:\\gone", {}, "x", path_not_found},
      {"no working directory for /CREATE", "c:\\gone", {"/CREATE"}, "yx", path_not_found},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    env_.Set("BRAVIK", c.bravik);
    EXPECT_EQ(Run(c.keys, c.args), 1);
    EXPECT_EQ(Row(1).substr(0, 29), kThanks);
    EXPECT_EQ(Row(2), std::string(80, ' '));
    EXPECT_EQ(Text(3, 1, 70), ("ERROR: " + c.message).append(63 - c.message.size(), ' '));
    EXPECT_EQ(ColorsAt(3, 1), std::make_pair(12, 0));
    EXPECT_EQ(ColorsAt(3, 8), std::make_pair(4, 0));
    EXPECT_EQ(Screen().cursorRow(), 5);
    EXPECT_EQ(Bells(), 0);
    EXPECT_EQ(Keyboard().keysLeft(), 1u);
    EXPECT_FALSE(Exists("bbs/BRAVIK.CFG"));
    EXPECT_FALSE(Exists("gone"));
  }
}

TEST_F(EditorErrorsTest, FailedSaveIsFatalAndLeavesTheOldFileWhole) {
  struct Case {
    ErrorCode code;
    std::string message;
    int column;
  };
  // The column is where the message starts in the box: 43 less half its length, rounded up. "Disk
  // full!" has 10 characters and starts at 38; the 23 of "Path/File access error." start at 31.
  const Case cases[] = {
      {ErrorCode::DiskFull, "Disk full!", 38},
      {ErrorCode::PathFileAccessError, "Path/File access error.", 31},
      {ErrorCode::DiskNotReady, "The drive was not ready. Check the drive!", 22},
      {ErrorCode::UnexpectedError, "An unexpected FATAL error has occurred.", 23},
  };
  // Steps the border colour once, accepts it and answers yes, so the file would differ from the
  // defaults if the save went through.
  const std::string changes = std::string(kEnter) + kRight + kEnter + kEsc + "y";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    WriteDefaultConfig();
    FailOn<BeforeReplaceFile>("BRAVIK.CFG", c.code);
    EXPECT_EQ(Run(changes), 1);
    EXPECT_EQ(Text(6, c.column, static_cast<int>(c.message.size())), c.message);
    // The same failure again, now with an Enter that dismisses the box and brings up the closing
    // screen.
    EXPECT_EQ(Run(changes + kEnter), 1);
    EXPECT_EQ(Text(3, 1, 7 + static_cast<int>(c.message.size())), "ERROR: " + c.message);
    EXPECT_EQ(Config(), kDefaultConfigBytes);
    // An error end leaves the scratch file for the next start to replace.
    EXPECT_TRUE(Exists("bbs/$$$TMP.BRV"));
  }
}

TEST_F(EditorErrorsTest, WorkingDirectoryGoneAtSaveIsReportedAsPathNotFound) {
  WriteDefaultConfig();
  FailOn<BeforeReplaceFile>("BRAVIK.CFG", ErrorCode::PathNotFound);
  // No Enter is sent, yet the closing screen is expected: this error shows no fatal box.
  EXPECT_EQ(Run(std::string(kEsc) + "y"), 1);
  EXPECT_EQ(Text(3, 1, 23), "ERROR: Path not found. ");
  // Comparing the whole list also checks that nothing else was reported.
  EXPECT_EQ(ErrorLines(), std::vector<std::string>{
                              "c:\\bbs: the working directory named by BRAVIK was not found"});
  EXPECT_EQ(Config(), kDefaultConfigBytes);
}

TEST_F(EditorErrorsTest, UnwritableScratchFileAtStartIsFatal) {
  WriteDefaultConfig();
  FailOn<BeforeReplaceFile>("$$$TMP.BRV", ErrorCode::PathFileAccessError);
  // The only key dismisses the fatal box, so the message is read from row 3 of the closing screen.
  EXPECT_EQ(Run(kEnter), 1);
  EXPECT_EQ(Text(3, 1, 30), "ERROR: Path/File access error.");
}

TEST_F(EditorErrorsTest, KeyboardInputEndingMidEditLeavesTheFileUntouched) {
  const std::string custom =
      "1;34\r\n40\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\nD:\\X\r\n0;1;33\r\n44\r\n";
  // The keys run out at three points: in the menu after an accepted colour, at the save question,
  // and at the question whether to create c:\new. The values in custom differ from the defaults,
  // so a file rewritten with either defaults or edits would be caught.
  for (const std::string& keys : {std::string(kEnter) + kRight + kEnter, std::string(kEsc),
                                  Times(4, kDown) + kEnter + "c:\\new" + kEnter}) {
    WriteFile("bbs/BRAVIK.CFG", custom);
    EXPECT_EQ(Run(keys), 1);
    EXPECT_EQ(Config(), custom);
  }
}

}  // namespace
}  // namespace bbs
