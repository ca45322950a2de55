// The process environment, behind an interface so tests can set variables without touching
// the real one (MapEnvironment in testing/).
#ifndef HOST_PROCESS_ENVIRONMENT_H_
#define HOST_PROCESS_ENVIRONMENT_H_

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

}  // namespace bbs

#endif  // HOST_PROCESS_ENVIRONMENT_H_
