/*
 * Reads variables with getenv, where an unset and an empty one look alike to the caller.
 */
#include "host/process/environment.h"

#include <cstdlib>

namespace bbs {

std::string ProcessEnvironment::Get(const std::string& name) const {
  const char* value = std::getenv(name.c_str());
  return value ? std::string(value) : std::string();
}

}  // namespace bbs
