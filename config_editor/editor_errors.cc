#include "config_editor/editor_errors.h"

#include "common/error_messages.h"
#include "config_editor/editor_keys.h"
#include "config_editor/editor_screen.h"
#include "screen/palette.h"

namespace bbs {
namespace {

// A missing BRAVIK.CFG and a missing path have screens of their own; any other missing file is
// named by the file itself (error_messages.h).
constexpr ErrorText kTexts[] = {
    {ErrorCode::OutOfData, "Out of DATA."},
    {ErrorCode::IllegalFunctionCall, "Illegal function call. Notify author!"},
    {ErrorCode::Overflow, "Overflow. Buffer too big."},
    {ErrorCode::OutOfMemory, "Out of memory. Can't continue."},
    {ErrorCode::SubscriptOutOfRange, "Subscript out of range."},
    {ErrorCode::OutOfStringSpace, "Out of string space."},
    {ErrorCode::StringFormulaTooComplex, "String formula too complex."},
    {ErrorCode::DeviceFault, "Your printer is not ready. Verify!"},
    {ErrorCode::OutOfPaper, "Out of paper."},
    {ErrorCode::DeviceIoError, "You should probably format the disk. (DEVICE I/O ERROR)"},
    {ErrorCode::DiskFull, "Disk full!"},
    {ErrorCode::InputPastEnd, "Some configuration parameters are missing in BRAVIK.CFG"},
    {ErrorCode::BadFileName, "The drive name you specified was not correct."},
    {ErrorCode::TooManyFiles, "Too many files. Your computer not support this program!"},
    {ErrorCode::DeviceUnavailable, "The drive you named is unavailable."},
    {ErrorCode::DiskNotReady, "The drive was not ready. Check the drive!"},
    {ErrorCode::DiskMediaError, "Disk media error."},
    {ErrorCode::PathFileAccessError, "Path/File access error."},
};

constexpr ErrorMessageTable kMessages = {kTexts, "An unexpected FATAL error has occurred."};

// The first lines of every error's closing screen, up to "ERROR: ".
void BeginClosingReport(EditorState& state) {
  state.screen.SetColor(Color::LightGrey, Color::Black);
  PrintThanksLines(state);
  state.screen.SetColor(Color::LightRed, std::nullopt);
  state.screen.Print("ERROR: ", false);
}

EditorOutcome ReportFatal(EditorState& state, const std::string& message) {
  TextScreen& screen = state.screen;
  ShowMessageBox(screen, 6, message, true);
  while (!IsEnterKey(WaitKey(screen))) {
  }
  BeginClosingReport(state);
  screen.SetColor(Blinking(Color::LightRed), std::nullopt);
  screen.Print(message, true);
  return EditorOutcome::EndProgram(1);
}

// No beep, no box, no key: the editor cannot work without its file or without the directory
// that holds it.
EditorOutcome ReportMissingStart(EditorState& state, const std::string& message) {
  TextScreen& screen = state.screen;
  BeginClosingReport(state);
  screen.SetColor(Color::Red, std::nullopt);
  screen.Print(message, true);
  screen.SetColor(Color::LightGrey, Color::Black);
  screen.Print("", true);
  return EditorOutcome::EndProgram(1);
}

// Creating BRAVIK.CFG would not help: the working directory itself is missing. The operator
// learns which one, as BRAVIK names it.
EditorOutcome ReportWorkingDirectoryMissing(EditorState& state) {
  const std::string bravik =
      state.context != nullptr ? state.context->ReadEnvironment("BRAVIK") : state.workDir;
  state.Report(bravik + ": the working directory named by BRAVIK was not found");
  return ReportMissingStart(state, "Path not found.");
}

}  // namespace

std::string EditorErrorMessage(const RunError& error) { return ErrorMessage(kMessages, error); }

EditorOutcome HandleEditorError(EditorState& state, const RunError& error) {
  // The copy directory's missing parent never gets here (its creation asks again): a path not
  // found is the working directory's, which says so itself.
  if (error.code() == ErrorCode::PathNotFound) return ReportWorkingDirectoryMissing(state);
  // The operator learns what the host met and why; the screens keep their fixed texts.
  state.Report(OperatorLine(error, EditorErrorMessage(error)));
  if (error.code() == ErrorCode::FileNotFound && error.file() == kConfigFileName) {
    return ReportMissingStart(state,
                              "BRAVIK.CFG not found! If you don't have it, run BRAVSET /CREATE");
  }
  return ReportFatal(state, EditorErrorMessage(error));
}

void PrintThanksLines(EditorState& state) {
  TextScreen& screen = state.screen;
  screen.ClearScreen();
  screen.SetColor(Color::Yellow, std::nullopt);
  screen.Print("Thanks for using BRAVSET " + state.version, true);
  screen.SetColor(Color::LightGrey, Color::Black);
  screen.Print("", true);
}

}  // namespace bbs
