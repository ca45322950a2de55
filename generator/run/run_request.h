// RunRequest: what one bravik run is asked to do, read once from its command line and its
// environment before anything is drawn, then handed down as a value that no step changes.
//
// Reading the request judges nothing and says nothing: a layout that is missing, an option the
// generator does not know or a board without a profile are held as read, and the driver stops
// on each at the step where the run meets it, in the order of the screens.
#ifndef GENERATOR_RUN_RUN_REQUEST_H_
#define GENERATOR_RUN_RUN_REQUEST_H_

#include <optional>
#include <string>

#include "generator/layouts/output_mode.h"
#include "generator/output/board_profile.h"
#include "generator/reading/news_text_charset.h"
#include "generator/run/long_options.h"
#include "generator/run/run_date.h"
#include "host/process/program_context.h"

namespace bbs {

// The board the bulletin is written for: that of --board, else of BRAVIK_BOARD, else classic.
struct BoardRequest {
  // Null when the name has no profile.
  const BoardProfile* profile = &ClassicBoard();
  // Where the board was named, as given ("--board=NAME", "BRAVIK_BOARD=NAME"); empty for the
  // default.
  std::string namedBy;
  bool byOption = false;  // named by --board, which the option checks judge first
};

struct RunRequest {
  // BRAVIK in upper case, ending in one backslash; empty when BRAVIK is unset or empty.
  std::string workDir;
  // The command tail the DOS options are read from: upper case, trailing blanks kept.
  std::string tail;
  // The tail as typed, for the lines on standard error.
  std::string tailAsTyped;
  bool helpScreen = false;         // the whole tail is "/?", "?" or "-?"
  std::optional<OutputMode> mode;  // the first of /1 to /5 among words 1 to 3
  bool printerEcho = false;        // "/P" among words 1 to 3
  GeneratorOptions options;        // the "--" options
  BoardRequest board;
  RunDay today;
  NewsCharset charset = NewsCharset::Auto;  // BRAVIK_CHARSET

  // --check or --preview: the bulletin made in memory only.
  bool dryRun() const { return options.check || options.preview; }
};

RunRequest ReadRunRequest(const ProgramContext& context);

}  // namespace bbs

#endif  // GENERATOR_RUN_RUN_REQUEST_H_
