/*
 * Looks variables up in the process or in a map.
 */
#include "textscreen/environment.h"

#include <cstdlib>

namespace bbs {

std::string ProcessEnvironment::Get(const std::string& name) const {
  // getenv gives null for an unset name, from which no std::string may be built.
  const char* value = std::getenv(name.c_str());
  return value ? std::string(value) : std::string();
}

std::string MapEnvironment::Get(const std::string& name) const {
  auto it = values_.find(name);
  return it == values_.end() ? std::string() : it->second;
}

}  // namespace bbs
