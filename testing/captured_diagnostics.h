// Diagnostics kept as lines, for the tests to read back what a program said on standard error.
#ifndef TESTING_CAPTURED_DIAGNOSTICS_H_
#define TESTING_CAPTURED_DIAGNOSTICS_H_

#include <string>
#include <string_view>
#include <vector>

#include "host/process/diagnostics.h"

namespace bbs {

class CapturedDiagnostics : public Diagnostics {
 public:
  void Line(std::string_view text) override { lines.emplace_back(text); }
  std::vector<std::string> lines;
};

}  // namespace bbs

#endif  // TESTING_CAPTURED_DIAGNOSTICS_H_
