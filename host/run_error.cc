/*
 * Builds the numbered errors: what() holds only the number, as in "error 53", while file and cause
 * travel in fields of their own.
 */
#include "host/run_error.h"

#include <cstring>
#include <string>
#include <utility>

namespace bbs {

RunError::RunError(ErrorCode code, std::string file)
    : std::runtime_error("error " + std::to_string(ErrorNumber(code))),
      code_(code),
      file_(std::move(file)) {}

RunError::RunError(ErrorCode code, std::string file, HostCause cause)
    : std::runtime_error("error " + std::to_string(ErrorNumber(code))),
      code_(code),
      file_(std::move(file)),
      cause_(std::move(cause)) {}

std::string HostCause::Reason() const {
  if (!detail.empty()) return detail;
  // Returned as a copy, since strerror may reuse its buffer.
  if (systemError != 0) return std::strerror(systemError);
  return {};
}

}  // namespace bbs
