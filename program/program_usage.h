// What a program says of itself when asked with --help or --version.
//
// The two answers come from the program's entry, before the terminal is looked at and before
// anything else is read: a sysop can ask without BRAVIK set, without a terminal, with TERM unset
// or dumb, and nothing is drawn or touched. Each program's main gives its own texts.
#ifndef PROGRAM_PROGRAM_USAGE_H_
#define PROGRAM_PROGRAM_USAGE_H_

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "host/process/program_context.h"

namespace bbs {

struct ProgramUsage {
  // What --version prints, one line without its line end: "bravik 4.07".
  std::string_view versionLine;
  // What --help prints: the usage text, each line ending in a line end.
  std::string_view helpText;
  // The "--" options the program reads itself besides --help and --version; the command line
  // is split by them (an option that takes a value may take the next argument).
  std::span<const OptionForm> options = {};
  // Whether an unknown "--" option is the program's own error to show (the generator's
  // parameter error, which stands whatever else the line holds, --help included). Otherwise it
  // is a line on standard error and exit status 1 at the entry, before any screen.
  bool programReportsUnknown = false;
};

// The answer to the long options, when they ask for one: the exit status after the usage text
// or the version line on out_fd (0; 1 when it could not be written), or after the line on
// err_fd that names an unknown option (1). Nothing when the program is to run.
std::optional<int> AnswerUsageOptions(std::string_view program_name,
                                      const std::vector<LongOption>& options,
                                      const ProgramUsage& usage, int out_fd, int err_fd);

}  // namespace bbs

#endif  // PROGRAM_PROGRAM_USAGE_H_
