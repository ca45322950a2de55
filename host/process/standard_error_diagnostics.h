// Diagnostics on the process's standard error.
//
// While the screen is drawn on the terminal that standard error also reaches, a line written at
// once would land in the middle of the screen: the lines are then held (up to a bound, the rest
// counted) and written by Flush once the terminal is given back. Otherwise each line goes out at
// once, so a long run's warnings reach a pipe or a log as they come. A control byte in a line (a
// host path or a news text may hold any) is written as \xHH.
#ifndef HOST_PROCESS_STANDARD_ERROR_DIAGNOSTICS_H_
#define HOST_PROCESS_STANDARD_ERROR_DIAGNOSTICS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "host/process/diagnostics.h"

namespace bbs {

class StandardErrorDiagnostics : public Diagnostics {
 public:
  // fd is where the lines go (standard error); held says whether they wait for Flush.
  StandardErrorDiagnostics(std::string program_name, int fd, bool held);
  ~StandardErrorDiagnostics() override;

  void Line(std::string_view text) override;
  // Writes the held lines, and how many more there were than were kept.
  void Flush();

  static constexpr size_t kHeldLines = 1000;

 private:
  void Write(std::string_view text);

  std::string name_;
  int fd_;
  bool held_;
  std::vector<std::string> lines_;
  size_t dropped_ = 0;
};

}  // namespace bbs

#endif  // HOST_PROCESS_STANDARD_ERROR_DIAGNOSTICS_H_
