/*
 * Answers the long options before a program starts, by collecting first and deciding afterwards.
 * One pass over the options sets flags and reports unknown ones; then an unknown option outranks
 * help, and help outranks version, whatever their order on the command line. Having no answer
 * means that the program runs.
 */
#include "program/program_usage.h"

#include <cstring>
#include <string>

#include "host/fd_write.h"

namespace bbs {
namespace {

// A switch given a value does not match: --help=x falls through to the known-option check instead
// of printing the help.
bool IsSwitch(const LongOption& option, std::string_view name) {
  return option.name == name && !option.value;
}

void SayToError(int fd, std::string_view program_name, std::string_view text) {
  std::string line(program_name);
  line.append(": ").append(text).push_back('\n');
  (void)WriteAllToFd(fd, line);
}

int Answer(std::string_view program_name, std::string_view text, int out_fd, int err_fd) {
  // A nonzero result is an errno value, which strerror turns into words for err_fd.
  if (int err = WriteAllToFd(out_fd, text)) {
    SayToError(err_fd, program_name,
               "standard output could not be written: " + std::string(std::strerror(err)));
    return 1;
  }
  return 0;
}

}  // namespace

std::optional<int> AnswerUsageOptions(std::string_view program_name,
                                      const std::vector<LongOption>& options,
                                      const ProgramUsage& usage, int out_fd, int err_fd) {
  bool help = false;
  bool version = false;
  bool unknown = false;
  // The pass does not stop at the first unknown option, so two of them give two lines.
  for (const LongOption& option : options) {
    if (IsSwitch(option, "help")) {
      help = true;
    } else if (IsSwitch(option, "version")) {
      version = true;
    } else if (!IsKnownOption(usage.options, option)) {
      unknown = true;
      if (!usage.programReportsUnknown) {
        SayToError(err_fd, program_name,
                   "unknown option " + option.AsTyped() + "; " + std::string(program_name) +
                       " --help lists the options");
      }
    }
  }
  if (unknown) {
    // Returns even if --help was also given, so the program gets to show its own error.
    if (usage.programReportsUnknown) return std::nullopt;
    return 1;
  }
  if (help) return Answer(program_name, usage.helpText, out_fd, err_fd);
  if (version) {
    return Answer(program_name, std::string(usage.versionLine) + "\n", out_fd, err_fd);
  }
  return std::nullopt;
}

}  // namespace bbs
