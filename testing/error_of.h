// The error number a call raises, for tests that check which failure a step meets.
#ifndef TESTING_ERROR_OF_H_
#define TESTING_ERROR_OF_H_

#include <functional>
#include <optional>
#include <ostream>

#include "host/run_error.h"

namespace bbs {

// The error a call raises; none when it returns.
inline std::optional<ErrorCode> ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const RunError& error) {
    return error.code();
  }
  return std::nullopt;
}

// The whole error a call raises, with its file and cause; none when it returns.
inline std::optional<RunError> ErrorRaisedBy(const std::function<void()>& call) {
  try {
    call();
  } catch (const RunError& error) {
    return error;
  }
  return std::nullopt;
}

// A failed expectation shows the error by its number.
inline void PrintTo(ErrorCode code, std::ostream* out) { *out << ErrorNumber(code); }

}  // namespace bbs

#endif  // TESTING_ERROR_OF_H_
