// What each dialog and the error handler hand back to the editor's driver: back to the menu or
// the end with an exit status, and which failures a dialog leaves to the error handling.
#include "config_editor/editor_outcome.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "config_editor/color_picker.h"
#include "config_editor/directory_entry.h"
#include "config_editor/editor_errors.h"
#include "config_editor/menu.h"
#include "config_editor/save_and_exit.h"
#include "config_editor/scratch_file.h"
#include "config_editor/tests/editor_fixture.h"
#include "testing/error_of.h"

namespace bbs {

void PrintTo(const EditorOutcome& outcome, std::ostream* out) {
  if (outcome.endsProgram) {
    *out << "EndProgram(" << outcome.exitStatus << ")";
  } else {
    *out << "BackToMenu";
  }
}

namespace {

using Dialog = std::function<EditorOutcome(EditorState&)>;

const EditorOutcome kMenu = EditorOutcome::BackToMenu();
const EditorOutcome kNormalEnd = EditorOutcome::EndProgram(0);
const EditorOutcome kErrorEnd = EditorOutcome::EndProgram(1);

class EditorOutcomeTest : public EditorTest {
 protected:
  EditorOutcomeTest() { WriteDefaultConfig(); }

  // Runs dialog on the state start-up leaves (BRAVIK.CFG loaded, the scratch file written, the
  // main screen and the menu drawn) with the keys, which it must read to the last.
  EditorOutcome Open(const std::string& keys, const Dialog& dialog) {
    console_ = std::make_unique<ScriptedConsole>(keys);
    screen_ = std::make_unique<TextScreen>(*console_);
    HostFileSystem host(env_);
    std::unique_ptr<FileSystem> wrapper = wrapFiles_ ? wrapFiles_(host) : nullptr;
    EditorState state(*screen_, wrapper ? *wrapper : static_cast<FileSystem&>(host));
    state.workDir = "C:\\BBS\\";
    state.config = LoadNewsConfig(state.files, state.ConfigPath());
    WriteScratchFile(state, state.config.copyDirectory());
    DrawMainScreen(state);
    DrawMenu(state);
    const EditorOutcome outcome = dialog(state);
    copyDirectory_ = state.config.copyDirectory();
    EXPECT_EQ(Keyboard().keysLeft(), 0u);
    return outcome;
  }

  // Value 7 as the last dialog left it.
  std::string copyDirectory_;
};

// The menu acting on one key, as the driver's loop hands it over.
Dialog MenuKey(std::string key) {
  return [key](EditorState& state) { return HandleMenuKey(state, key); };
}

TEST_F(EditorOutcomeTest, EachDialogGivesTheMenuOrTheEnd) {
  std::filesystem::create_directories(HostPath("bbs/files"));
  struct Case {
    const char* name;
    Dialog dialog;
    std::string keys;
    EditorOutcome outcome;
    std::string directory;  // value 7 afterwards
  };
  const std::string entry_y = std::string(kEnter) + "y";
  const Case cases[] = {
      {"picker, Enter", RunColorPicker, std::string(kRight) + kEnter, kMenu, "C:\\"},
      {"picker, Esc", RunColorPicker, kEsc, kMenu, "C:\\"},
      {"entry, Esc", RunDirectoryEntry, std::string("c:\\x") + kEsc, kMenu, "C:\\"},
      {"entry, existing", RunDirectoryEntry, std::string("c:\\bbs\\files") + kEnter, kMenu,
       "c:\\bbs\\files"},
      {"entry, creation refused", RunDirectoryEntry, std::string("c:\\none") + kEnter + "n", kMenu,
       "c:\\none"},
      {"entry, created", RunDirectoryEntry, "c:\\bbs\\new" + entry_y, kMenu, "c:\\bbs\\new"},
      {"entry, empty field", RunDirectoryEntry, kEnter, kMenu, ""},
      {"entry, missing parent, asked again and refused", RunDirectoryEntry,
       "c:\\no\\such" + entry_y + "n", kMenu, "C:\\"},
      {"entry, missing parent, failing again", RunDirectoryEntry, "c:\\no\\such" + entry_y + "y",
       kMenu, "C:\\"},
      {"save question, Esc", RunSaveQuestion, kEsc, kMenu, "C:\\"},
      {"save question, N", RunSaveQuestion, "n", kNormalEnd, "C:\\"},
      {"save question, Y", RunSaveQuestion, "Y", kNormalEnd, "C:\\"},
      {"menu, Down", MenuKey(std::string("\0P", 2)), "", kMenu, "C:\\"},
      {"menu, a letter", MenuKey("a"), "", kMenu, "C:\\"},
      {"menu, Esc and N", MenuKey(kEsc), "N", kNormalEnd, "C:\\"},
      {"menu, Enter on the picker", MenuKey(kEnter), kEsc, kMenu, "C:\\"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Open(c.keys, c.dialog), c.outcome);
    EXPECT_EQ(copyDirectory_, c.directory);
  }
}

TEST_F(EditorOutcomeTest, FailuresADialogCannotMendAreRaisedToTheErrorHandling) {
  struct Case {
    const char* name;
    FilesWrapper fault;  // fails one call with code
    ErrorCode code;
    Dialog dialog;
    std::string keys;
    int bells;  // the dialog's own: the fatal box's two are the handler's
  };
  const Case cases[] = {
      {"save onto a full disk",
       Hooking<BeforeReplaceFile>(FailPathsEndingIn("BRAVIK.CFG", ErrorCode::DiskFull)),
       ErrorCode::DiskFull, RunSaveQuestion, "y", 0},
      {"creation refused by the disk",
       Hooking<BeforeMakeDirectory>(FailPathsEndingIn("out", ErrorCode::PathFileAccessError)),
       ErrorCode::PathFileAccessError, RunDirectoryEntry,
       std::string("c:\\bbs\\out") + kEnter + "y", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wrapFiles_ = c.fault;
    EXPECT_EQ(ErrorOf([&] { (void)Open(c.keys, c.dialog); }), c.code);
    EXPECT_EQ(Bells(), c.bells);
  }
}

TEST_F(EditorOutcomeTest, ErrorHandlerEndsTheProgramForEveryCode) {
  // Path not found has one meaning here: the working directory is gone.
  const std::string not_found = "ERROR: BRAVIK.CFG not found!";
  // Which report is given depends on the error alone: a missing file by the file it names.
  struct Case {
    RunError error;
    std::string keys;
    std::string row3;
  };
  const Case cases[] = {
      {RunError(ErrorCode::PathNotFound, "BBS"), "", "ERROR: Path not found."},
      {RunError(ErrorCode::FileNotFound, "BRAVIK.CFG"), "", not_found},
      {RunError(ErrorCode::FileNotFound, "$$$TMP.BRV"), kEnter, "ERROR: $$$TMP.BRV not found."},
      {RunError(ErrorCode::InputPastEnd, "BRAVIK.CFG"), std::string("x") + kEnter,
       "ERROR: Some configuration parameters"},
      {RunError(ErrorCode::UnexpectedError), kEnter, "ERROR: An unexpected FATAL error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ErrorNumber(c.error.code()));
    const Dialog handler = [&c](EditorState& state) { return HandleEditorError(state, c.error); };
    EXPECT_EQ(Open(c.keys, handler), kErrorEnd);
    EXPECT_EQ(Text(3, 1, static_cast<int>(c.row3.size())), c.row3);
  }
}

}  // namespace
}  // namespace bbs
