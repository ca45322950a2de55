#include "config_editor/editor_errors.h"

#include "common/copy_directory.h"
#include "config_editor/editor_keys.h"
#include "config_editor/editor_screen.h"
#include "textscreen/error_codes.h"

namespace bbs {
namespace {

constexpr const char* kQuestion = "Path not found. Create (Y/N)?";

// The first lines of every error's closing screen, up to "ERROR: ".
void BeginClosingReport(EditorState& state) {
  state.screen.SetColor(7, 0);
  PrintThanksLines(state);
  state.screen.SetColor(12, std::nullopt);
  state.screen.Print("ERROR: ", false);
}

[[noreturn]] void ReportFatal(EditorState& state, const std::string& message) {
  TextScreen& screen = state.screen;
  ShowMessageBox(screen, 6, message, true);
  while (!IsEnterKey(WaitKey(screen))) {
  }
  BeginClosingReport(state);
  screen.SetColor(28, std::nullopt);
  screen.Print(message, true);
  throw ProgramEnd{1};
}

// No beep, no box, no key: the editor cannot work without its file.
[[noreturn]] void ReportConfigNotFound(EditorState& state) {
  TextScreen& screen = state.screen;
  BeginClosingReport(state);
  screen.SetColor(4, std::nullopt);
  screen.Print("BRAVIK.CFG not found! If you don't have it, run BRAVSET /CREATE", true);
  screen.SetColor(7, 0);
  screen.Print("", true);
  throw ProgramEnd{1};
}

// The copy directory's parent is missing: the operator may have created it meanwhile.
void AskCreateAgain(EditorState& state) {
  TextScreen& screen = state.screen;
  ShowMessageBox(screen, 16, kQuestion, false);
  std::string key;
  do {
    key = WaitKey(screen);
  } while (!IsYesKey(key) && !IsNoKey(key));
  bool created = false;
  if (IsYesKey(key)) {
    try {
      state.files.MakeDirectory(CopyDirectoryPath(state.workDir, state.config.value(7)));
      created = true;
    } catch (const RunError&) {
      // Failing twice is answered as a refusal: the directory before the edit comes back.
    }
  }
  if (!created) state.config.value(7) = state.previousDirectory;
  RestoreWorkArea(state);
}

}  // namespace

std::string EditorErrorMessage(int code) {
  switch (code) {
    case kOutOfData: return "Out of DATA.";
    case kIllegalFunctionCall: return "Illegal function call. Notify author!";
    case kOverflow: return "Overflow. Buffer too big.";
    case kOutOfMemory: return "Out of memory. Can't continue.";
    case kSubscriptOutOfRange: return "Subscript out of range.";
    case kOutOfStringSpace: return "Out of string space.";
    case kStringFormulaTooComplex: return "String formula too complex.";
    case kDeviceFault: return "Your printer is not ready. Verify!";
    case kOutOfPaper: return "Out of paper.";
    case kDeviceIoError: return "You should probably format the disk. (DEVICE I/O ERROR)";
    case kDiskFull: return "Disk full!";
    case kInputPastEnd: return "Some configuration parameters are missing in BRAVIK.CFG";
    case kBadFileName: return "The drive name you specified was not correct.";
    case kTooManyFiles: return "Too many files. Your computer not support this program!";
    case kDeviceUnavailable: return "The drive you named is unavailable.";
    case kDiskNotReady: return "The drive was not ready. Check the drive!";
    case kDiskMediaError: return "Disk media error.";
    case kPathFileAccessError: return "Path/File access error.";
    default: return "An unexpected FATAL error has occurred.";
  }
}

void HandleEditorError(EditorState& state, int code) {
  if (code == kPathNotFound) {
    AskCreateAgain(state);
    return;
  }
  if (code == kFileNotFound) {
    if (state.currentFile == kConfigFileName) ReportConfigNotFound(state);
    ReportFatal(state, state.currentFile + " not found.");
  }
  ReportFatal(state, EditorErrorMessage(code));
}

void PrintThanksLines(EditorState& state) {
  TextScreen& screen = state.screen;
  screen.ClearScreen();
  screen.SetColor(14, std::nullopt);
  screen.Print("Thanks for using BRAVSET " + state.version, true);
  screen.SetColor(7, 0);
  screen.Print("", true);
}

void HandleFailureOutsideCopyDirectory(EditorState& state, int code) {
  if (code == kPathNotFound) ReportConfigNotFound(state);
  HandleEditorError(state, code);
}

}  // namespace bbs
