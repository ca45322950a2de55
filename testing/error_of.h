// The error number a call raises, for tests that check which failure a step meets.
#ifndef TESTING_ERROR_OF_H_
#define TESTING_ERROR_OF_H_

#include <functional>

#include "text/error_codes.h"

namespace bbs {

// The number a call raises; 0 when it returns.
inline int ErrorOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const RunError& error) {
    return error.code();
  }
  return 0;
}

}  // namespace bbs

#endif  // TESTING_ERROR_OF_H_
