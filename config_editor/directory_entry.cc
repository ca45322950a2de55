#include "config_editor/directory_entry.h"

#include <algorithm>

#include "common/copy_directory.h"
#include "config_editor/editor_keys.h"
#include "config_editor/editor_screen.h"
#include "config_editor/scratch_file.h"
#include "host/run_error.h"
#include "screen/palette.h"

namespace bbs {
namespace {

constexpr int kFieldRow = 9;
constexpr int kFirstColumn = 42;
// The cells that show typed characters; the mark after the last one stands in the field's last
// cell at most.
constexpr size_t kShownCharacters = 32;
constexpr int kFieldCells = kShownCharacters + 1;
constexpr char kMark = 22;  // "▬"
// The "Default:" line shows no more of the directory than fits beside it in the window.
constexpr size_t kDefaultShown = 24;
// The create question below the entry, and once more above it when the parent was missing.
constexpr int kCreateQuestionRow = 19;
constexpr int kCreateAgainRow = 16;

void DrawEntry(EditorState& state) {
  TextScreen& screen = state.screen;
  state.typedDirectory.clear();
  DrawShadowWindow(screen, {.top = 7, .left = 40, .bottom = 10, .width = 35}, Color::LightCyan,
                   Color::Blue);
  screen.SetColor(Color::White, Color::Blue);
  PrintAt(screen, 8, 42, "Directory to copy: ", false);
  screen.SetColor(Color::DarkGrey, Color::Black);
  PrintAt(screen, kFieldRow, kFirstColumn, std::string(kFieldCells, '_'), true);
  screen.SetColor(Color::LightCyan, Color::Blue);
  state.config.value(ConfigValue::CopyDirectory) = ReadScratchFile(state);
  PrintAt(screen, 10, 42, "Default: " + state.config.copyDirectory().substr(0, kDefaultShown),
          true);
  screen.SetColor(Blinking(Color::White), Color::Black);
  PrintAt(screen, kFieldRow, kFirstColumn, std::string(1, kMark), false);
}

// The field after a key: the typed text, or its last 32 characters once it is longer, so that
// the end being typed is always in sight; the mark after it, filler up to the field's end.
void DrawField(TextScreen& screen, const std::string& typed) {
  const size_t shown = std::min(typed.size(), kShownCharacters);
  screen.SetColor(Color::LightGrey, Color::Black);
  PrintAt(screen, kFieldRow, kFirstColumn, typed.substr(typed.size() - shown), false);
  screen.SetColor(Blinking(Color::White), Color::Black);
  screen.Print(std::string(1, kMark), false);
  screen.SetColor(Color::DarkGrey, Color::Black);
  screen.Print(std::string(kShownCharacters - shown, '_'), true);
}

// A character key the field takes: a space or anything above it, kept in the case typed (host
// names differ by case).
bool IsTypedCharacter(const std::string& key) {
  return key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32;
}

// The create question, asked of a directory that cannot be entered and once more of one whose
// parent was missing: "Y" or "N", other keys ignored without a sound; true for "Y".
bool AskCreateDirectory(TextScreen& screen, int row) {
  ShowMessageBox(screen, row, "Path not found. Create (Y/N)?", false);
  std::string key;
  do {
    key = WaitKey(screen);
  } while (!IsYesKey(key) && !IsNoKey(key));
  return IsYesKey(key);
}

// The copy directory's parent is missing: the operator may have created it meanwhile.
void AskCreateAgain(EditorState& state) {
  bool created = false;
  if (AskCreateDirectory(state.screen, kCreateAgainRow)) {
    try {
      state.files.MakeDirectory(CopyDirectoryPath(state.workDir, state.config.copyDirectory()));
      created = true;
    } catch (const RunError&) {
      // Failing twice is answered as a refusal: the directory before the edit comes back.
    }
  }
  if (!created) state.config.value(ConfigValue::CopyDirectory) = state.previousDirectory;
  RestoreWorkArea(state);
}

}  // namespace

EditorOutcome RunDirectoryEntry(EditorState& state) {
  TextScreen& screen = state.screen;
  DrawEntry(state);
  std::string& typed = state.typedDirectory;

  for (;;) {
    const std::string key = WaitKey(screen);
    if (IsBackspaceKey(key)) {
      if (typed.empty()) {
        ErrorTone(screen);
        continue;
      }
      typed.pop_back();
      DrawField(screen, typed);
    } else if (IsEnterKey(key)) {
      state.previousDirectory = state.config.copyDirectory();
      WriteScratchFile(state, state.previousDirectory);
      // An empty field is the working directory itself, where a new board's bulletin already is.
      const std::string dir = WithoutTrailingSeparator(typed);
      state.config.value(ConfigValue::CopyDirectory) = dir;
      CheckCopyDirectory(state, dir);
      RestoreWorkArea(state);
      return EditorOutcome::BackToMenu();
    } else if (IsEscKey(key)) {
      RestoreWorkArea(state);
      return EditorOutcome::BackToMenu();
    } else if (IsTypedCharacter(key)) {
      if (typed.size() == kDirectoryLimit) {
        ErrorTone(screen);
        continue;
      }
      typed += key[0];
      DrawField(screen, typed);
    } else {
      ErrorTone(screen);
    }
  }
}

void CheckCopyDirectory(EditorState& state, const std::string& dir) {
  FileSystem& files = state.files;
  // Entering the directory and coming back proves it exists and can be entered, whatever kind of
  // failure (a missing drive included) stands in the way otherwise.
  const std::string target = CopyDirectoryPath(state.workDir, dir);
  try {
    const std::string here = files.CurrentDirectory();
    files.ChangeDirectory(target);
    files.ChangeDirectory(here);
    WriteScratchFile(state, dir);
    return;
  } catch (const RunError&) {
  }

  if (!AskCreateDirectory(state.screen, kCreateQuestionRow)) return;

  WriteScratchFile(state, dir);
  try {
    files.MakeDirectory(target);
  } catch (const RunError& error) {
    if (error.code() != ErrorCode::PathNotFound) throw;
    AskCreateAgain(state);
  }
}

}  // namespace bbs
