// Lines for the operator on standard error: why a run stopped, what a run left out.
//
// The screen is the programs' own; standard error is where a script, a cron mail or a sysop at
// the shell learns the real reason (the host path, the system's word for the failure) and the
// warnings of a run. Each line is written as "<program>: <text>".
#ifndef HOST_PROCESS_DIAGNOSTICS_H_
#define HOST_PROCESS_DIAGNOSTICS_H_

#include <string_view>

namespace bbs {

class Diagnostics {
 public:
  virtual ~Diagnostics() = default;
  // One line, without the program's name and without a line end.
  virtual void Line(std::string_view text) = 0;
};

// Says nothing: for the callers that do not listen.
class SilentDiagnostics : public Diagnostics {
 public:
  void Line(std::string_view) override {}
};

}  // namespace bbs

#endif  // HOST_PROCESS_DIAGNOSTICS_H_
