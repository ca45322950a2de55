#include "generator/run/dry_bulletin.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/copy_directory.h"
#include "generator/layouts/layouts.h"
#include "generator/output/bulletin_file_limit.h"
#include "generator/run/check_summary.h"
#include "generator/run/dry_run.h"
#include "generator/run/preview_file.h"

namespace bbs {
namespace {

std::string CopyNameOf(std::string_view board_name, std::string_view own_name) {
  return std::string(board_name.empty() ? own_name : board_name);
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
    ansi_count = counted.get();
    ansi = std::move(counted);
  }
  auto plain = std::make_unique<UnwrittenFile>();
  const UnwrittenFile& plain_count = *plain;
  // Held to the most a bulletin file may hold all the same, so that the dry run says what the
  // run would meet.
  const auto limited = [&](std::unique_ptr<OutputFile> file, const char* name) {
    return LimitBulletinFile(std::move(file), name, run.files.HostName(request.workDir + name));
  };
  OutputSet output(limited(std::move(ansi), "NEWS.ANS"), limited(std::move(plain), "NEWS.ASC"),
                   nullptr, config, *request.board.profile,
                   preview ? PageControls::LeftOut : PageControls::Written);
  if (!preview && request.options.sauce) output.EndWithSauce(request.today.date);
  DryBulletin made;
  news.SetItemTally(made.tally);
  LayoutFor (*request.mode)(config, news, first, output);
  output.Close();
  if (ansi_count != nullptr) {
    made.counted = true;
    made.ansiBytes = ansi_count->bytes();
    made.plainBytes = plain_count.bytes();
  }
  return made;
}

void TellCheckSummary(const RunRequest& request, const NewsConfig& config, const DryBulletin& made,
                      const RunServices& run) {
  if (!request.options.check || !made.counted || request.options.quiet) return;
  const BoardProfile& board = *request.board.profile;
  CheckSummary summary;
  summary.Add(ItemsClause(made.tally));
  summary.Add(FileSizesClause({{"NEWS.ANS", made.ansiBytes}, {"NEWS.ASC", made.plainBytes}}));
  const std::string target = CopyDirectoryPath(request.workDir, config.copyDirectory());
  std::vector<std::string> names = {CopyNameOf(board.ansiCopyName, "NEWS.ANS")};
  if (board.copies == BulletinCopies::Both) {
    names.push_back(CopyNameOf(board.plainCopyName, "NEWS.ASC"));
  }
  summary.Add(CopiesClause(run.files.HostName(target), names));
  run.context.Output().Write(SummaryOutput(summary.Line()));
}

}  // namespace bbs
