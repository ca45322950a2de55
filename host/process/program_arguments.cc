#include "host/process/program_arguments.h"

#include <algorithm>

#include "text/dos_text.h"

namespace bbs {
namespace {

const LongOptionSpec* FindSpec(std::span<const LongOptionSpec> specs, std::string_view name) {
  const auto found = std::find_if(specs.begin(), specs.end(),
                                  [name](const LongOptionSpec& spec) { return spec.name == name; });
  return found == specs.end() ? nullptr : &*found;
}

}  // namespace

std::string LongOption::AsTyped() const {
  std::string text = "--" + name;
  if (value) text += "=" + *value;
  return text;
}

bool IsKnownOption(std::span<const LongOptionSpec> specs, const LongOption& option) {
  const LongOptionSpec* spec = FindSpec(specs, option.name);
  return spec != nullptr && spec->takesValue == option.value.has_value();
}

ProgramArguments::ProgramArguments(const std::vector<std::string>& args,
                                   std::span<const LongOptionSpec> specs) {
  bool first_word = true;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-h") {
      longOptions.push_back({"help", std::nullopt});
    } else if (arg.starts_with("--")) {
      const size_t equals = arg.find('=');
      if (equals != std::string::npos) {
        longOptions.push_back({arg.substr(2, equals - 2), arg.substr(equals + 1)});
        continue;
      }
      LongOption option{arg.substr(2), std::nullopt};
      const LongOptionSpec* spec = FindSpec(specs, option.name);
      if (spec != nullptr && spec->takesValue && i + 1 < args.size()) option.value = args[++i];
      longOptions.push_back(std::move(option));
    } else {
      if (!first_word) tailAsTyped += ' ';
      tailAsTyped += arg;
      first_word = false;
    }
  }
  const size_t start = tailAsTyped.find_first_not_of(' ');
  tailAsTyped.erase(0, start == std::string::npos ? tailAsTyped.size() : start);
  tail = DosUpperCase(tailAsTyped);
}

}  // namespace bbs
