#include "generator/run/run_error_handler.h"

#include "common/error_messages.h"
#include "generator/run/title_screen.h"

namespace bbs {
namespace {

// A missing file is named by the file itself (error_messages.h).
constexpr ErrorText kTexts[] = {
    {ErrorCode::OutOfData, "Out of DATA."},
    {ErrorCode::IllegalFunctionCall, "Illegal function call! Verify your NEWS.TXT"},
    {ErrorCode::Overflow, "ErrorCode::Overflow."},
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

// Closes what the run holds open, ignoring further failures: the error being reported is the
// one that matters, and the bulletin files keep what was written before it.
void CloseRunFiles(GeneratorRun& run, Printer& printer) {
  run.output.reset();
  run.news.reset();
  if (run.printerEcho) {
    try {
      printer.Flush();
    } catch (const RunError&) {
    }
  }
}

}  // namespace

std::string RunErrorMessage(const RunError& error) { return ErrorMessage(kMessages, error); }

void TellOperator(const GeneratorRun& run, std::string_view line) {
  if (run.context != nullptr) run.context->Report(line);
}

void StopRun(GeneratorRun& run, TextScreen& screen, Printer& printer, std::string_view message,
             std::string_view operator_line) {
  TellOperator(run, operator_line);
  screen.Beep();
  screen.Beep();
  CloseRunFiles(run, printer);
  StopWithMessage(screen, message);
}

void HandleRunError(GeneratorRun& run, TextScreen& screen, Printer& printer,
                    const RunError& error) {
  const std::string message = RunErrorMessage(error);
  StopRun(run, screen, printer, message, OperatorLine(error, message));
}

}  // namespace bbs
