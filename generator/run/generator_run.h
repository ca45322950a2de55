// GeneratorRun: the state of one bulletin run, alive from start-up to the end of the program.
#ifndef GENERATOR_RUN_GENERATOR_RUN_H_
#define GENERATOR_RUN_GENERATOR_RUN_H_

#include <memory>
#include <string>
#include <vector>

#include "common/news_config.h"
#include "generator/layouts/output_mode.h"
#include "generator/output/board_profile.h"
#include "generator/output/output_set.h"
#include "generator/reading/news_text_reader.h"
#include "generator/reading/news_warnings.h"
#include "generator/run/long_options.h"

namespace bbs {

struct GeneratorRun {
  std::string workDir;                    // BRAVIK in upper case, ending in a backslash
  std::vector<std::string> commandWords;  // at most 10; only words 1 to 3 are examined
  const ProgramContext* context = nullptr;
  bool dryRun = false;       // --check or --preview: the bulletin in memory only  // where the
                             // operator's lines go; none: nowhere
  GeneratorOptions options;  // the "--" options
  NewsWarnings warnings;     // told on standard error
  OutputMode mode = OutputMode::StandardForm;
  bool printerEcho = false;
  const BoardProfile* board = &ClassicBoard();  // from --board or BRAVIK_BOARD
  NewsConfig config;
  std::unique_ptr<NewsTextReader> news;  // open from the opening sequence until finishing
  std::unique_ptr<OutputSet> output;     // NEWS.ANS, NEWS.ASC and the printer echo
};

}  // namespace bbs

#endif  // GENERATOR_RUN_GENERATOR_RUN_H_
