// Steps that must all run even when one fails, such as closing every file of a set: each is
// attempted, and the first failure is raised once all have run, so that no file is left open
// because another could not be closed.
#ifndef HOST_FIRST_FAILURE_H_
#define HOST_FIRST_FAILURE_H_

#include <exception>

namespace bbs {

class FirstFailure {
 public:
  template <typename Step>
  void Attempt(Step&& step) {
    try {
      step();
    } catch (...) {
      if (!first_) first_ = std::current_exception();
    }
  }
  // Raises the first failure met, if any.
  void Raise() const {
    if (first_) std::rethrow_exception(first_);
  }

 private:
  std::exception_ptr first_;
};

}  // namespace bbs

#endif  // HOST_FIRST_FAILURE_H_
