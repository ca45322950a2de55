/*
 * Turns a RunError into two texts, a fixed message for the title screen and a fuller line for the
 * operator, and ends the run with them. HandleRunError builds both and hands them to StopRun,
 * which also takes texts from a caller that has no RunError. StopRun reports to the operator first
 * and draws the message last, so its outcome is the one StopWithMessage gives.
 */
#include "generator/run/run_error_handler.h"

#include "common/error_messages.h"
#include "generator/run/title_screen.h"

namespace bbs {
namespace {

// A missing file is named by the file itself (error_messages.h).
constexpr ErrorText kTexts[] = {
    {ErrorCode::OutOfData, "Out of DATA."},
    {ErrorCode::IllegalFunctionCall, "Illegal function call! Verify your NEWS.TXT"},
    {ErrorCode::Overflow, "Overflow."},
    {ErrorCode::OutOfMemory, "Out of memory. Can't continue."},
    {ErrorCode::SubscriptOutOfRange, "Subscript out of range."},
    {ErrorCode::OutOfStringSpace, "Out of string space."},
    {ErrorCode::StringFormulaTooComplex, "String formula too complex."},
    {ErrorCode::DeviceFault, "Your printer is not ready. Verify!"},
    {ErrorCode::OutOfPaper, "Out of paper."},
    {ErrorCode::DeviceIoError, "Device Input/Output error!"},
    {ErrorCode::DiskFull, "Disk full!"},
    {ErrorCode::InputPastEnd, "Some configuration parameters are missing."},
    {ErrorCode::BadFileName, "The drive name you specified was not correct."},
    {ErrorCode::TooManyFiles, "Too many files. I can't continue."},
    {ErrorCode::DeviceUnavailable, "The drive you named is unavailable."},
    {ErrorCode::DiskNotReady, "The drive was not ready. Check the drive!"},
    {ErrorCode::DiskMediaError, "Disk media error."},
    {ErrorCode::PathFileAccessError, "Path/File access error."},
    {ErrorCode::PathNotFound, "Path not found."},
};

constexpr ErrorMessageTable kMessages = {kTexts, "An unexpected FATAL error has occurred."};

// What the printer holds of the echo is sent, ignoring further failures: the error being
// reported is the one that matters.
void FlushEcho(const RunRequest& request, Printer& printer) {
  if (!request.printerEcho) return;
  // When the printer itself stopped the run, this flush can fail again. A RunError let out here
  // would leave StopRun before StopWithMessage, and the status field would never show the message.
  try {
    printer.Flush();
  } catch (const RunError&) {
  }
}

}  // namespace

std::string RunErrorMessage(const RunError& error) { return ErrorMessage(kMessages, error); }

RunOutcome StopRun(const RunRequest& request, const RunServices& run, std::string_view message,
                   std::string_view operator_line) {
  run.context.Report(operator_line);
  run.screen.Beep();
  run.screen.Beep();
  FlushEcho(request, run.printer);
  return StopWithMessage(run.screen, message);
}

RunOutcome HandleRunError(const RunRequest& request, const RunServices& run,
                          const RunError& error) {
  const std::string message = RunErrorMessage(error);
  std::string line = OperatorLine(error, message);
  // A board's first run often has no configuration yet: say what makes one.
  if (error.code() == ErrorCode::FileNotFound && error.file() == "BRAVIK.CFG") {
    // Joins the operator's line only; the status field keeps the message as it was built above.
    // Code and name must both match, so a missing NEWS.TXT gets no hint.
    line += "; bravset /CREATE makes one";
  }
  return StopRun(request, run, message, line);
}

}  // namespace bbs
