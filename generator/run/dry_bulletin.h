// The bulletin of a dry run (bravik --check, --preview): made by the layout in memory, written
// nowhere, with the surfaces asked for, held to the same limit. A check ends with its summary
// line on standard output (check_summary.h).
#ifndef GENERATOR_RUN_DRY_BULLETIN_H_
#define GENERATOR_RUN_DRY_BULLETIN_H_

#include <vector>

#include "common/news_config.h"
#include "generator/reading/item_tally.h"
#include "generator/reading/news_text_reader.h"
#include "generator/run/check_summary.h"
#include "generator/run/run_request.h"
#include "generator/run/run_services.h"

namespace bbs {

// What a dry run made: the items of the text, and for a check the bytes a run would write into
// each file: NEWS.ANS, NEWS.ASC, then each surface.
struct DryBulletin {
  ItemTally tally;
  bool counted = false;  // a check; a preview sent NEWS.ANS to standard output instead
  std::vector<FileSize> files;
};

// Lays the bulletin out from news, positioned after its first title line first. A check's files
// count the bytes a run would write; a preview passes NEWS.ANS to standard output as a terminal
// takes it, without the board's page controls and without a SAUCE record.
DryBulletin MakeDryBulletin(const RunRequest& request, const NewsConfig& config,
                            NewsTextReader& news, const TitleLine& first, const RunServices& run);

// Whether the copies a run makes could go into the copy directory: when not, a line on standard
// error names the directory (or the copy's target there) and why, and false. Writes nothing.
bool CopiesCanBeMade(const RunRequest& request, const NewsConfig& config, const RunServices& run);

// The summary line of a check that made its bulletin, on standard output; nothing for a preview
// or with --quiet.
void TellCheckSummary(const RunRequest& request, const NewsConfig& config, const DryBulletin& made,
                      const RunServices& run);

}  // namespace bbs

#endif  // GENERATOR_RUN_DRY_BULLETIN_H_
