#include "generator/finishing.h"

#include <string>
#include <string_view>

#include "common/copy_directory.h"
#include "generator/title_screen.h"
#include "textscreen/dos_text.h"

namespace bbs {
namespace {

// Each text is as wide as the status field, so it covers whatever stood there.
constexpr std::string_view kClosing = "Closing files...                                 ";
constexpr std::string_view kCompleted = "Completed!                                       ";
constexpr std::string_view kCopying = "Copying genereted files to ";
constexpr std::string_view kCopyFailed = "Copy failed: ";
constexpr size_t kCopyingShown = 22;
constexpr size_t kCopyFailedShown = 36;

std::string UpperCut(std::string_view text, size_t n) { return DosUpperCase(text.substr(0, n)); }

// A copy is delivered when the board's directory holds the bulletin: copied there, or the
// directory is the working directory itself and the file is already in it.
bool Deliver(FileSystem& files, const std::string& source, const std::string& directory) {
  if (files.CopyFile(source, directory)) return true;
  return files.IsSameFile(source, directory);
}

}  // namespace

int FinishRun(GeneratorRun& run, TextScreen& screen, FileSystem& files) {
  ShowStatus(screen, kClosing);
  // Closing errors (a full disk for the last buffered lines) go to the run's error handler;
  // nothing is copied then.
  run.news.reset();
  if (run.output) {
    run.output->Close();
    run.output.reset();
  }

  const std::string& directory = run.config.copyDirectory();
  ShowStatus(screen, std::string(kCopying) + UpperCut(directory, kCopyingShown));
  // Relative to the working directory, not to wherever the run was started from.
  const std::string target = CopyDirectoryPath(run.workDir, directory);
  // Both copies are tried, whatever the first one gave.
  const bool ansi_delivered = Deliver(files, run.workDir + "NEWS.ANS", target);
  const bool plain_delivered = Deliver(files, run.workDir + "NEWS.ASC", target);

  if (!ansi_delivered || !plain_delivered) {
    screen.Beep();
    screen.Beep();
    StopWithMessage(screen, std::string(kCopyFailed) + UpperCut(directory, kCopyFailedShown));
  }
  ShowStatus(screen, kCompleted);
  screen.Locate(18, 1);
  screen.SetColor(7, 0);
  return 0;
}

}  // namespace bbs
