#include "generator/run/finishing.h"

#include <string>
#include <string_view>

#include "common/copy_directory.h"
#include "generator/run/title_screen.h"
#include "screen/palette.h"
#include "text/dos_text.h"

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

}  // namespace

CopyName BulletinCopyName(std::string_view exact_name) {
  return exact_name.empty() ? CopyName::Own() : CopyName::Exact(std::string(exact_name));
}

RunOutcome FinishRun(const RunRequest& request, const NewsConfig& config, RunFiles files,
                     const RunServices& run) {
  TextScreen& screen = run.screen;
  ShowStatus(screen, kClosing);
  // Closing errors (a full disk for the last buffered lines) go to the run's error handler;
  // nothing is copied then.
  files.news.reset();
  // Every row has been heard: the surfaces end before the bulletin takes its place.
  if (files.surfaces) files.surfaces->Close();
  if (files.output) {
    files.output->Close();
    files.output.reset();
  }
  // Only a whole bulletin replaces the previous one, and every file of it together.
  files.delivery.PutInPlace(run.files);

  const std::string& directory = config.copyDirectory();
  ShowStatus(screen, std::string(kCopying) + UpperCut(directory, kCopyingShown));
  // Relative to the working directory, not to wherever the run was started from. The board's
  // directory holds the bulletin when both were copied there, or when it is the working
  // directory itself and the files are already in it.
  const std::string& work_dir = request.workDir;
  const std::string target = CopyDirectoryPath(work_dir, directory);
  const CopyResult copied = files.delivery.CopyInto(run.files, target);
  if (copied == CopyResult::Failed) {
    // The screen shows the directory as the configuration names it; the operator is told the
    // copy's real target and why.
    const std::string reason = copied.cause.Reason();
    run.context.Report("copy to " + copied.cause.subject + ": " +
                       (reason.empty() ? "failed" : reason));
    screen.Beep();
    screen.Beep();
    // As written: on Linux its upper case names another directory.
    return StopWithMessage(screen,
                           std::string(kCopyFailed) + directory.substr(0, kCopyFailedShown));
  }
  ShowStatus(screen, kCompleted);
  screen.Locate(18, 1);
  screen.SetColor(Color::LightGrey, Color::Black);
  return RunOutcome::EndProgram(0);
}

}  // namespace bbs
