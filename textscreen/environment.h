// The process environment, behind an interface so tests can set variables without touching
// the real one.
#ifndef TEXTSCREEN_ENVIRONMENT_H_
#define TEXTSCREEN_ENVIRONMENT_H_

#include <map>
#include <string>

namespace bbs {

class Environment {
 public:
  virtual ~Environment() = default;
  // The value of a variable; empty when unset.
  virtual std::string Get(const std::string& name) const = 0;
};

class ProcessEnvironment : public Environment {
 public:
  std::string Get(const std::string& name) const override;
};

class MapEnvironment : public Environment {
 public:
  MapEnvironment() = default;
  explicit MapEnvironment(std::map<std::string, std::string> values) : values_(std::move(values)) {}
  void Set(const std::string& name, const std::string& value) { values_[name] = value; }
  std::string Get(const std::string& name) const override;

 private:
  std::map<std::string, std::string> values_;
};

}  // namespace bbs

#endif  // TEXTSCREEN_ENVIRONMENT_H_
