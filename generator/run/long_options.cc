#include "generator/run/long_options.h"

#include <array>
#include <string_view>
#include <utility>

namespace bbs {
namespace {

std::string AsTyped(const LongOption& option) {
  std::string text = "--" + option.name;
  if (option.value) text += "=" + *option.value;
  return text;
}

}  // namespace

GeneratorOptions ReadGeneratorOptions(const std::vector<LongOption>& options) {
  GeneratorOptions read;
  const std::array<std::pair<std::string_view, bool GeneratorOptions::*>, 6> switches = {{
      {"help", &GeneratorOptions::help},
      {"version", &GeneratorOptions::version},
      {"check", &GeneratorOptions::check},
      {"preview", &GeneratorOptions::preview},
      {"sauce", &GeneratorOptions::sauce},
      {"utf8", &GeneratorOptions::utf8},
  }};
  // The options that name a file or an address, which an empty value cannot.
  using Value = std::optional<std::string> GeneratorOptions::*;
  const std::array<std::pair<std::string_view, Value>, 5> named = {{
      {"html", &GeneratorOptions::html},
      {"html-fragment", &GeneratorOptions::htmlFragment},
      {"atom", &GeneratorOptions::atom},
      {"json-feed", &GeneratorOptions::jsonFeed},
      {"site", &GeneratorOptions::site},
  }};
  for (const LongOption& option : options) {
    bool known = false;
    for (const auto& [name, field] : switches) {
      if (option.name == name && !option.value) {
        read.*field = true;
        known = true;
      }
    }
    if (option.name == "board" && option.value) {
      read.board = *option.value;
      known = true;
    }
    for (const auto& [name, field] : named) {
      if (option.name == name && option.value && !option.value->empty()) {
        read.*field = *option.value;
        known = true;
      }
    }
    if (!known) read.unknown.push_back(AsTyped(option));
  }
  return read;
}

bool IsGeneratorOption(const LongOption& option) {
  return ReadGeneratorOptions({option}).unknown.empty();
}

}  // namespace bbs
