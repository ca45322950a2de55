// Finishing a run: the files closed, the bulletin copied to where the board shows it.
#ifndef GENERATOR_RUN_FINISHING_H_
#define GENERATOR_RUN_FINISHING_H_

#include <memory>

#include "common/news_config.h"
#include "generator/output/output_set.h"
#include "generator/reading/news_text_reader.h"
#include "generator/run/run_outcome.h"
#include "generator/run/run_request.h"
#include "generator/run/run_services.h"

namespace bbs {

// The files a run holds open from its opening sequence until finishing closes them.
struct RunFiles {
  std::unique_ptr<NewsTextReader> news;
  std::unique_ptr<OutputSet> output;  // NEWS.ANS, NEWS.ASC and the printer echo
};

// Closes the news text and both bulletin files, copies NEWS.ANS and NEWS.ASC into the copy
// directory of config, and shows "Completed!" when both are delivered: the outcome is the end
// of the program with exit status 0. A failed copy stops the run with "Copy failed: " and the
// directory (exit status 1).
RunOutcome FinishRun(const RunRequest& request, const NewsConfig& config, RunFiles files,
                     const RunServices& run);

}  // namespace bbs

#endif  // GENERATOR_RUN_FINISHING_H_
