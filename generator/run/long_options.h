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
  // What the run makes beside the bulletin; each FILE a path as typed, never empty.
  bool utf8 = false;                        // --utf8: NEWS.UTF8.ANS beside NEWS.ANS
  std::optional<std::string> html;          // --html=FILE: the bulletin as a web page
  std::optional<std::string> htmlFragment;  // --html-fragment=FILE: the same for a site's page
  std::optional<std::string> atom;          // --atom=FILE: the items as an Atom feed
  std::optional<std::string> jsonFeed;      // --json-feed=FILE: the items as a JSON Feed
  std::optional<std::string> site;          // --site=URL: the board's web address, for the feeds
  std::vector<std::string> unknown;         // "--name" or "--name=value", as typed
};

GeneratorOptions ReadGeneratorOptions(const std::vector<LongOption>& options);

// Whether the generator takes the option as written.
bool IsGeneratorOption(const LongOption& option);

}  // namespace bbs

#endif  // GENERATOR_RUN_LONG_OPTIONS_H_
