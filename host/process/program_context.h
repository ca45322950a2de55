// What a program is started with besides its screen and its devices: the environment, the
// command line, the day it runs on, and the operator's lines on standard error.
//
// RunProgram hands each program its context; a test builds one from chosen variables and words.
#ifndef HOST_PROCESS_PROGRAM_CONTEXT_H_
#define HOST_PROCESS_PROGRAM_CONTEXT_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/process/calendar_date.h"
#include "host/process/diagnostics.h"
#include "host/process/environment.h"
#include "host/process/program_arguments.h"
#include "host/process/standard_output.h"

namespace bbs {

class ProgramContext {
 public:
  // arguments: the command line after the program name, split (program_arguments.h; a list
  // of arguments is split without options that take a value). diagnostics null says nothing.
  ProgramContext(const Environment& environment, ProgramArguments arguments,
                 Diagnostics* diagnostics = nullptr, CalendarDate today = {},
                 TextOutput* output = nullptr);

  // The value of an environment variable, empty when unset.
  std::string ReadEnvironment(const std::string& name) const { return environment_.Get(name); }
  // The arguments that are no long option, joined by single blanks, leading blanks dropped,
  // a-z upper-cased, trailing blanks kept.
  const std::string& CommandTail() const { return arguments_.tail; }
  // The same arguments joined as typed, without the upper-casing: what the operator is quoted.
  const std::string& CommandTailAsTyped() const { return arguments_.tailAsTyped; }
  // The long options in the order given.
  const std::vector<LongOption>& LongOptions() const { return arguments_.longOptions; }
  // The local date when the program started.
  CalendarDate Today() const { return today_; }
  // One line for the operator on standard error.
  void Report(std::string_view line) const { diagnostics_->Line(line); }
  // CP437 text of the program's own on standard output, beside the screen (standard_output.h);
  // output null keeps it.
  TextOutput& Output() const { return *output_; }

 private:
  const Environment& environment_;
  ProgramArguments arguments_;
  Diagnostics* diagnostics_;
  CalendarDate today_;
  TextOutput* output_;
};

}  // namespace bbs

#endif  // HOST_PROCESS_PROGRAM_CONTEXT_H_
