/*
 * Splits a program's arguments in one pass into long options and a command tail. The constructor
 * looks an option name up in the forms just to decide whether the next argument is its value; an
 * unknown name is kept as a switch, which IsKnownOption can then tell apart.
 */
#include "host/process/program_arguments.h"

#include <algorithm>

#include "text/dos_text.h"

namespace bbs {
namespace {

const OptionForm* FindForm(std::span<const OptionForm> forms, std::string_view name) {
  const auto found = std::find_if(forms.begin(), forms.end(),
                                  [name](const OptionForm& form) { return form.name == name; });
  // Points into the caller's forms, so it is good only while they live.
  return found == forms.end() ? nullptr : &*found;
}

}  // namespace

std::string LongOption::AsTyped() const {
  std::string text = "--" + name;
  if (value) text += "=" + *value;
  return text;
}

bool IsKnownOption(std::span<const OptionForm> forms, const LongOption& option) {
  const OptionForm* form = FindForm(forms, option.name);
  // A valued option without its value and a switch given one, such as --help=x, both count as
  // unknown.
  return form != nullptr && form->takesValue == option.value.has_value();
}

ProgramArguments::ProgramArguments(const std::vector<std::string>& args,
                                   std::span<const OptionForm> forms) {
  bool first_word = true;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "-h") {
      longOptions.push_back({"help", std::nullopt});
    } else if (arg.starts_with("--")) {
      const size_t equals = arg.find('=');
      if (equals != std::string::npos) {
        // The first '=' splits: --a=b=c gives a the value b=c, and --a= an empty value, not a
        // missing one.
        longOptions.push_back({arg.substr(2, equals - 2), arg.substr(equals + 1)});
        continue;
      }
      LongOption option{arg.substr(2), std::nullopt};
      const OptionForm* form = FindForm(forms, option.name);
      // As the last argument, a valued option stays without one.
      if (form != nullptr && form->takesValue && i + 1 < args.size()) option.value = args[++i];
      longOptions.push_back(std::move(option));
    } else {
      if (!first_word) tailAsTyped += ' ';
      tailAsTyped += arg;
      first_word = false;
    }
  }
  const size_t start = tailAsTyped.find_first_not_of(' ');
  // A tail of nothing but blanks becomes empty.
  tailAsTyped.erase(0, start == std::string::npos ? tailAsTyped.size() : start);
  tail = DosUpperCase(tailAsTyped);
}

}  // namespace bbs
