// An environment of chosen variables, so that a test sets BRAVIK and its friends without
// touching the process's own.
#ifndef TESTING_MAP_ENVIRONMENT_H_
#define TESTING_MAP_ENVIRONMENT_H_

#include <map>
#include <string>
#include <utility>

#include "host/process/environment.h"

namespace bbs {

class MapEnvironment : public Environment {
 public:
  MapEnvironment() = default;
  explicit MapEnvironment(std::map<std::string, std::string> values) : values_(std::move(values)) {}
  void Set(const std::string& name, const std::string& value) { values_[name] = value; }
  std::string Get(const std::string& name) const override {
    auto it = values_.find(name);
    return it == values_.end() ? std::string() : it->second;
  }

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace bbs

#endif  // TESTING_MAP_ENVIRONMENT_H_
