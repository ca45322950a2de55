// The generator's "--" options, read apart from the DOS options of the command tail.
//
// Only "--name" and "--name=value" exist. An option the generator does not know, or one written
// with a value it does not take (or without the value it needs), is kept as typed in unknown:
// the run stops with the parameter error and names it on standard error.
#ifndef GENERATOR_RUN_LONG_OPTIONS_H_
#define GENERATOR_RUN_LONG_OPTIONS_H_

#include <optional>
#include <string>
#include <vector>

#include "host/process/program_context.h"

namespace bbs {

struct GeneratorOptions {
  bool help = false;                 // --help: the usage text
  bool version = false;              // --version
  bool check = false;                // --check: the bulletin made in memory only
  bool preview = false;              // --preview: as --check, then NEWS.ANS on standard output
  bool sauce = false;                // --sauce: a SAUCE record after each bulletin file
  std::optional<std::string> board;  // --board=NAME, as typed
  std::vector<std::string> unknown;  // "--name" or "--name=value", as typed
};

GeneratorOptions ReadGeneratorOptions(const std::vector<LongOption>& options);

// Whether the generator takes the option as written.
bool IsGeneratorOption(const LongOption& option);

}  // namespace bbs

#endif  // GENERATOR_RUN_LONG_OPTIONS_H_
