#include "generator/run_error_handler.h"

#include <array>
#include <utility>

#include "generator/title_screen.h"
#include "textscreen/error_codes.h"

namespace bbs {
namespace {

constexpr std::array<std::pair<int, std::string_view>, 19> kMessages = {{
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
}};

// Every number without a message of its own.
constexpr std::string_view kUnexpectedMessage = "An unexpected FATAL error has occurred.";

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

std::string RunErrorMessage(int code, std::string_view current_file) {
  if (code == kFileNotFound) return std::string(current_file) + " not found.";
  for (const auto& [number, message] : kMessages) {
    if (number == code) return std::string(message);
  }
  return std::string(kUnexpectedMessage);
}

void StopRun(GeneratorRun& run, TextScreen& screen, Printer& printer, std::string_view message) {
  screen.Beep();
  screen.Beep();
  CloseRunFiles(run, printer);
  StopWithMessage(screen, message);
}

void HandleRunError(GeneratorRun& run, TextScreen& screen, Printer& printer, int code) {
  StopRun(run, screen, printer, RunErrorMessage(code, run.currentFile));
}

}  // namespace bbs
