#include "generator/run_error_handler.h"

#include "common/error_messages.h"
#include "generator/title_screen.h"

namespace bbs {
namespace {

// A missing file is named by the file itself (error_messages.h).
constexpr ErrorText kTexts[] = {
    {kOutOfData, "Out of DATA."},
    {kIllegalFunctionCall, "Illegal function call! Verify your NEWS.TXT"},
    {kOverflow, "Overflow."},
    {kOutOfMemory, "Out of memory. Can't continue."},
    {kSubscriptOutOfRange, "Subscript out of range."},
    {kOutOfStringSpace, "Out of string space."},
    {kStringFormulaTooComplex, "String formula too complex."},
    {kDeviceFault, "Your printer is not ready. Verify!"},
    {kOutOfPaper, "Out of paper."},
    {kDeviceIoError, "Device Input/Output error!"},
    {kDiskFull, "Disk full!"},
    {kInputPastEnd, "Some configuration parameters are missing."},
    {kBadFileName, "The drive name you specified was not correct."},
    {kTooManyFiles, "Too many files. I can't continue."},
    {kDeviceUnavailable, "The drive you named is unavailable."},
    {kDiskNotReady, "The drive was not ready. Check the drive!"},
    {kDiskMediaError, "Disk media error."},
    {kPathFileAccessError, "Path/File access error."},
    {kPathNotFound, "Path not found."},
};

constexpr ErrorMessageTable kMessages = {kTexts, "An unexpected FATAL error has occurred."};

// Closes what the run holds open, ignoring further failures: the error being reported is the
// one that matters, and the bulletin files keep what was written before it.
void CloseRunFiles(GeneratorRun& run, Printer& printer) {
  // Destroyed without a commit: the gathered rows still go to the unfinished files, but these do
  // not replace the previous bulletin.
  run.output.reset();
  run.news.reset();
  if (run.printerEcho) {
    try {
      // The printer may be the very thing that failed, so another RunError from it must not keep
      // the message from being shown.
      printer.Flush();
    } catch (const RunError&) {
    }
  }
}

}  // namespace

std::string RunErrorMessage(const RunError& error) { return ErrorMessage(kMessages, error); }

void StopRun(GeneratorRun& run, TextScreen& screen, Printer& printer, std::string_view message) {
  screen.Beep();
  screen.Beep();
  CloseRunFiles(run, printer);
  StopWithMessage(screen, message);
}

void HandleRunError(GeneratorRun& run, TextScreen& screen, Printer& printer,
                    const RunError& error) {
  StopRun(run, screen, printer, RunErrorMessage(error));
}

}  // namespace bbs
