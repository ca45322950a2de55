// A program's standard output kept as text, for the tests to read back what it wrote there.
#ifndef TESTING_CAPTURED_OUTPUT_H_
#define TESTING_CAPTURED_OUTPUT_H_

#include <string>
#include <string_view>

#include "host/process/standard_output.h"

namespace bbs {

class CapturedOutput : public TextOutput {
 public:
  void Write(std::string_view cp437) override { text.append(cp437); }
  int writeError() const override { return 0; }
  std::string text;
};

}  // namespace bbs

#endif  // TESTING_CAPTURED_OUTPUT_H_
