// The generator's "--" options, read apart from the DOS options of the command tail.
//
// Each option is one row of kGeneratorOptions: a switch ("--check") sets a flag, a valued option
// ("--board=NAME", or "--board NAME" as GNU getopt_long reads it) keeps its value as typed; an
// option that names a file or an address takes no empty value. An option the generator does not
// know, a switch written with a value, a file option with an empty one, and a valued option at
// the end of the line without one, are kept as typed: the run stops with the parameter error and
// names them on standard error.
#ifndef GENERATOR_RUN_LONG_OPTIONS_H_
#define GENERATOR_RUN_LONG_OPTIONS_H_

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/process/program_arguments.h"

namespace bbs {

struct GeneratorOptions {
  bool help = false;                 // --help: the usage text
  bool version = false;              // --version
  bool check = false;                // --check: the bulletin made in memory only
  bool preview = false;              // --preview: as --check, then NEWS.ANS on standard output
  bool sauce = false;                // --sauce: a SAUCE record after each bulletin file
  bool quiet = false;                // --quiet: nothing of the run on standard output
  std::optional<std::string> board;  // --board=NAME, as typed
  // What the run makes beside the bulletin; each FILE a path as typed, never empty.
  bool utf8 = false;                        // --utf8: NEWS.UTF8.ANS beside NEWS.ANS
  std::optional<std::string> html;          // --html=FILE: the bulletin as a web page
  std::optional<std::string> htmlFragment;  // --html-fragment=FILE: the same for a site's page
  std::optional<std::string> atom;          // --atom=FILE: the items as an Atom feed
  std::optional<std::string> jsonFeed;      // --json-feed=FILE: the items as a JSON Feed
  std::optional<std::string> site;          // --site=URL: the board's web address, for the feeds
  std::vector<std::string> unknown;         // "--name" or "--name=value", as typed
  std::vector<std::string> valueless;  // a valued option given last without its value, "--board"
};

// One option: a switch sets flag, a valued option sets value (nonEmpty: a file or an address,
// which an empty value cannot name).
struct GeneratorOption {
  OptionForm form;
  bool GeneratorOptions::*flag = nullptr;
  std::optional<std::string> GeneratorOptions::*value = nullptr;
  bool nonEmpty = false;
};

constexpr GeneratorOption Switch(std::string_view name, bool GeneratorOptions::*flag) {
  return {{name, false}, flag, nullptr, false};
}
constexpr GeneratorOption Valued(std::string_view name,
                                 std::optional<std::string> GeneratorOptions::*value) {
  return {{name, true}, nullptr, value, false};
}
constexpr GeneratorOption Named(std::string_view name,
                                std::optional<std::string> GeneratorOptions::*value) {
  return {{name, true}, nullptr, value, true};
}

// Every "--" option of the generator; a new option is one more row and its field.
inline constexpr GeneratorOption kGeneratorOptions[] = {
    Switch("help", &GeneratorOptions::help),
    Switch("version", &GeneratorOptions::version),
    Switch("check", &GeneratorOptions::check),
    Switch("preview", &GeneratorOptions::preview),
    Switch("sauce", &GeneratorOptions::sauce),
    Switch("quiet", &GeneratorOptions::quiet),
    Valued("board", &GeneratorOptions::board),
    Switch("utf8", &GeneratorOptions::utf8),
    Named("html", &GeneratorOptions::html),
    Named("html-fragment", &GeneratorOptions::htmlFragment),
    Named("atom", &GeneratorOptions::atom),
    Named("json-feed", &GeneratorOptions::jsonFeed),
    Named("site", &GeneratorOptions::site),
};

// The names of the table and whether each takes a value, as the command line is split by them.
inline constexpr auto kGeneratorOptionForms = [] {
  std::array<OptionForm, std::size(kGeneratorOptions)> forms{};
  for (size_t i = 0; i < forms.size(); ++i) forms[i] = kGeneratorOptions[i].form;
  return forms;
}();

GeneratorOptions ReadGeneratorOptions(const std::vector<LongOption>& options);

}  // namespace bbs

#endif  // GENERATOR_RUN_LONG_OPTIONS_H_
