#include "config_editor/editor_errors.h"

#include "config_editor/editor_keys.h"
#include "config_editor/editor_screen.h"
#include "textscreen/error_codes.h"

namespace bbs {
namespace {

// The first lines of every error's closing screen, up to "ERROR: ".
void BeginClosingReport(EditorState& state) {
  state.screen.SetColor(7, 0);
  PrintThanksLines(state);
  state.screen.SetColor(12, std::nullopt);
  state.screen.Print("ERROR: ", false);
}

EditorOutcome ReportFatal(EditorState& state, const std::string& message) {
  TextScreen& screen = state.screen;
  ShowMessageBox(screen, 6, message, true);
  while (!IsEnterKey(WaitKey(screen))) {
  }
  BeginClosingReport(state);
  screen.SetColor(28, std::nullopt);
  screen.Print(message, true);
  return EditorOutcome::EndProgram(1);
}

// No beep, no box, no key: the editor cannot work without its file.
EditorOutcome ReportConfigNotFound(EditorState& state) {
  TextScreen& screen = state.screen;
  BeginClosingReport(state);
  screen.SetColor(4, std::nullopt);
  screen.Print("BRAVIK.CFG not found! If you don't have it, run BRAVSET /CREATE", true);
  screen.SetColor(7, 0);
  screen.Print("", true);
  return EditorOutcome::EndProgram(1);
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

EditorOutcome HandleEditorError(EditorState& state, int code) {
  // Without its working directory the editor cannot find BRAVIK.CFG either.
  if (code == kPathNotFound) return ReportConfigNotFound(state);
  if (code == kFileNotFound) {
    if (state.currentFile == kConfigFileName) return ReportConfigNotFound(state);
    return ReportFatal(state, state.currentFile + " not found.");
  }
  return ReportFatal(state, EditorErrorMessage(code));
}

void PrintThanksLines(EditorState& state) {
  TextScreen& screen = state.screen;
  screen.ClearScreen();
  screen.SetColor(14, std::nullopt);
  screen.Print("Thanks for using BRAVSET " + state.version, true);
  screen.SetColor(7, 0);
  screen.Print("", true);
}

}  // namespace bbs
