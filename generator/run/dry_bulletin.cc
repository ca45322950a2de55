/*
 * Runs the real layout against files that count or preview their bytes, and reports what a run
 * would do. MakeDryBulletin wires the output, the surfaces and the news reader together, lets the
 * layout drive them, then collects the counts. CopiesCanBeMade asks the file system about the
 * copies beforehand, without making them, and TellCheckSummary turns the collected result into the
 * summary line. Both take the copies from PlannedCopies, so the test and the summary speak of the
 * same files.
 */
#include "generator/run/dry_bulletin.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "common/copy_directory.h"
#include "generator/layouts/layouts.h"
#include "generator/output/bulletin_file_limit.h"
#include "generator/run/dry_run.h"
#include "generator/run/preview_file.h"
#include "generator/run/surface_opening.h"

namespace bbs {
namespace {

// The copies a run makes into the copy directory: NEWS.ANS, NEWS.ASC unless the board takes
// NEWS.ANS alone, and the UTF-8 twin when asked for, each under the board's name for it.
std::vector<PlannedCopy> PlannedCopies(const RunRequest& request) {
  const BoardProfile& board = *request.board.profile;
  std::vector<PlannedCopy> copies = {{"NEWS.ANS", std::string(board.ansiCopyName)}};
  if (board.copies == BulletinCopies::Both) {
    copies.push_back({"NEWS.ASC", std::string(board.plainCopyName)});
  }
  if (request.options.utf8) {
    copies.push_back({std::string(kUtf8TwinName), std::string(board.utf8CopyName)});
  }
  return copies;
}

// The last name of a path.
std::string FileNameOf(const std::string& path) {
  // Either slash counts as a separator. A path without one is returned whole, and one that ends in
  // a slash gives an empty name.
  const size_t slash = path.find_last_of("\\/");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

DryBulletin MakeDryBulletin(const RunRequest& request, const NewsConfig& config,
                            NewsTextReader& news, const TitleLine& first, const RunServices& run) {
  const bool preview = request.options.preview;
  // A check counts what a run would write; a preview shows NEWS.ANS instead.
  const UnwrittenFile* ansi_count = nullptr;
  std::unique_ptr<OutputFile> ansi;
  if (preview) {
    ansi = std::make_unique<PreviewFile>(run.context.Output());
  } else {
    auto counted = std::make_unique<UnwrittenFile>();
    // The raw pointer is taken before ownership moves into the output, because the count can be
    // read only after the layout has run. It stays null for a preview, which is how the end of the
    // function tells the two apart.
    ansi_count = counted.get();
    ansi = std::move(counted);
  }
  auto plain = std::make_unique<UnwrittenFile>();
  // Refers to the file object itself, not to the unique_ptr, so it still holds after plain is
  // moved away below.
  const UnwrittenFile& plain_count = *plain;
  // Held to the run's budget all the same, so that the dry run says what the run would meet.
  const auto budget = std::make_shared<WriteBudget>(run.writeLimit);
  const auto limited = [&](std::unique_ptr<OutputFile> file, const char* name) {
    return LimitBulletinFile(std::move(file), name, run.files.HostName(request.workDir + name),
                             budget);
  };
  OutputSet output(limited(std::move(ansi), "NEWS.ANS"), limited(std::move(plain), "NEWS.ASC"),
                   nullptr, config, *request.board.profile,
                   preview ? PageControls::LeftOut : PageControls::Written);
  if (!preview && request.options.sauce) output.EndWithSauce(request.today.date);
  // The surfaces are made too, counted as the bulletin is, from the same budget.
  std::vector<std::pair<std::string, const UnwrittenFile*>> surface_counts;
  std::unique_ptr<BulletinSurfaces> surfaces = OpenSurfaces(
      request, run,
      [&](const std::string& path, CopyName) {
        auto counted = std::make_unique<UnwrittenFile>();
        // Keeps a pointer to each surface's counter as it is handed over, in the order the
        // surfaces are opened; the summary lists them in that order.
        surface_counts.emplace_back(FileNameOf(run.files.HostName(path)), counted.get());
        return counted;
      },
      budget);
  // The listeners must be attached before the layout runs, or the surfaces would miss the rows and
  // items it has already passed. No surfaces means no listeners.
  if (surfaces) {
    output.ListenToAnsiRows(surfaces->rowListener());
    news.SetItemListener(surfaces->itemListener());
  }
  DryBulletin made;
  news.SetItemTally(made.tally);
  LayoutFor (*request.mode)(config, news, first, output);
  // Both closes come before the counts are read, so bytes written while closing are included. The
  // counters are read while output and surfaces are still in scope.
  if (surfaces) surfaces->Close();
  output.Close();
  if (ansi_count != nullptr) {
    made.counted = true;
    made.files = {{"NEWS.ANS", ansi_count->bytes()}, {"NEWS.ASC", plain_count.bytes()}};
    for (const auto& [name, count] : surface_counts) made.files.push_back({name, count->bytes()});
  }
  return made;
}

bool CopiesCanBeMade(const RunRequest& request, const NewsConfig& config, const RunServices& run) {
  const std::string target = CopyDirectoryPath(request.workDir, config.copyDirectory());
  const std::optional<HostCause> obstacle = run.files.CopyObstacle(target, PlannedCopies(request));
  if (!obstacle) return true;
  const std::string reason = obstacle->Reason();
  // A cause without a reason text is reported as "failed", so the message never ends in an empty
  // explanation.
  run.context.Report("copy to " + obstacle->subject + ": " + (reason.empty() ? "failed" : reason) +
                     "; a run would end with \"Copy failed\"");
  return false;
}

void TellCheckSummary(const RunRequest& request, const NewsConfig& config, const DryBulletin& made,
                      const RunServices& run) {
  // A preview leaves counted false, so standard output then carries the bulletin alone.
  if (!request.options.check || !made.counted || request.options.quiet) return;
  CheckSummary summary;
  summary.Add(ItemsClause(made.tally));
  summary.Add(FileSizesClause(made.files));
  const std::string target = CopyDirectoryPath(request.workDir, config.copyDirectory());
  std::vector<std::string> names;
  for (const PlannedCopy& copy : PlannedCopies(request)) {
    // A copy without an exact name is listed under its own name, NEWS.ANS for instance.
    names.push_back(copy.exactName.empty() ? copy.ownName : copy.exactName);
  }
  summary.Add(CopiesClause(run.files.HostName(target), names));
  run.context.Output().Write(SummaryOutput(summary.Line()));
}

}  // namespace bbs
