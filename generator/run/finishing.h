// Finishing a run: the files closed, the bulletin copied to where the board shows it.
#ifndef GENERATOR_RUN_FINISHING_H_
#define GENERATOR_RUN_FINISHING_H_

#include <memory>
#include <string_view>

#include "common/news_config.h"
#include "generator/output/output_set.h"
#include "generator/reading/news_text_reader.h"
#include "generator/run/run_outcome.h"
#include "generator/run/run_request.h"
#include "generator/run/run_services.h"
#include "generator/surfaces/bulletin_surfaces.h"
#include "host/files/delivery.h"

namespace bbs {

// The files a run holds open from its opening sequence until finishing closes them.
struct RunFiles {
  std::unique_ptr<NewsTextReader> news;
  // Every file the run writes, put in place together at finishing; before their writers, which
  // write through its doors.
  Delivery delivery;
  std::unique_ptr<OutputSet> output;  // NEWS.ANS, NEWS.ASC and the printer echo
  // What the run makes beside the bulletin, through doors of the delivery, told the rows and
  // the items by output and news (which tell nothing as they go); null when it makes nothing
  // more.
  std::unique_ptr<BulletinSurfaces> surfaces;
};

// How a bulletin file is copied into the copy directory: under the name a board profile gives it
// (exact_name), or under its own name when the profile gives none.
CopyName BulletinCopyName(std::string_view exact_name);

// Closes the news text and the run's files, puts everything the run delivers in place together
// (files.delivery), copies the members that go to the board into the copy directory of config,
// and shows "Completed!" when they are delivered: the outcome is the end of the program with
// exit status 0. A failed copy stops the run with "Copy failed: " and the directory (exit
// status 1).
RunOutcome FinishRun(const RunRequest& request, const NewsConfig& config, RunFiles files,
                     const RunServices& run);

}  // namespace bbs

#endif  // GENERATOR_RUN_FINISHING_H_
