// The arguments of a program as a Linux user types them, split once: the "--" options, read as
// GNU getopt_long reads them, and the rest, the DOS command tail.
//
// "--name" is a switch; "--name=value" gives a value; an option that takes a value and is
// written without "=" takes the next argument as its value, whatever it holds ("--board mystic").
// "-h" is "--help". Every other argument, "-?" and "/?" included, is a word of the command tail.
#ifndef HOST_PROCESS_PROGRAM_ARGUMENTS_H_
#define HOST_PROCESS_PROGRAM_ARGUMENTS_H_

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bbs {

// A "--" option as given: "--name" (no value), "--name=value" or "--name value".
struct LongOption {
  std::string name;
  std::optional<std::string> value;

  // "--name" or "--name=value", the way the lines for the operator quote it.
  std::string AsTyped() const;
  bool operator==(const LongOption&) const = default;
};

// A "--" option a program takes, and whether it takes a value.
struct OptionForm {
  std::string_view name;
  bool takesValue = false;
};

// Whether option is one of forms as written: a switch without a value, a valued option with
// one.
bool IsKnownOption(std::span<const OptionForm> forms, const LongOption& option);

struct ProgramArguments {
  ProgramArguments() = default;
  // args: the arguments after the program's name; forms: the options that take a value (the
  // others are read as switches whatever forms says of them).
  ProgramArguments(const std::vector<std::string>& args, std::span<const OptionForm> forms = {});
  ProgramArguments(std::initializer_list<std::string> args) : ProgramArguments(std::vector(args)) {}

  // The words of the tail joined by single blanks, leading blanks dropped, trailing blanks kept,
  // as typed: what the operator is quoted.
  std::string tailAsTyped;
  // The same with a-z upper-cased: what the DOS options are read from.
  std::string tail;
  // The "--" options in the order given.
  std::vector<LongOption> longOptions;
};

}  // namespace bbs

#endif  // HOST_PROCESS_PROGRAM_ARGUMENTS_H_
