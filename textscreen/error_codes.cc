/*
 * Builds an error whose what() text carries its number, as in "error 53".
 */
#include "textscreen/error_codes.h"

#include <string>
#include <utility>

namespace bbs {

RunError::RunError(int code, std::string file)
    : std::runtime_error("error " + std::to_string(code)), code_(code), file_(std::move(file)) {}

}  // namespace bbs
