#include "textscreen/error_codes.h"

#include <string>

namespace bbs {

RunError::RunError(int code)
    : std::runtime_error("error " + std::to_string(code)), code_(code) {}

}  // namespace bbs
