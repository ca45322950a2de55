// Another user on the host, for the tests of what one user can do to the runs of another: a
// child process that gives up root for a spare user id and group, which no account holds.
#ifndef TESTING_OTHER_USER_H_
#define TESTING_OTHER_USER_H_

#include <grp.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace bbs {

inline constexpr uid_t kOtherUser = 54321;
inline constexpr gid_t kOtherGroup = 54321;

// Whether this process may become another user (only root may).
inline bool CanBecomeAnotherUser() { return geteuid() == 0; }

// Makes this process kOtherUser, without root's groups, for good; false when it cannot.
inline bool BecomeOtherUser() {
  return setgroups(0, nullptr) == 0 && setresgid(kOtherGroup, kOtherGroup, kOtherGroup) == 0 &&
         setresuid(kOtherUser, kOtherUser, kOtherUser) == 0;
}

// Runs body in a child process as kOtherUser, without root's groups; returns body's result
// (0 to 125), 126 when the child could not become that user, 127 when it ended otherwise.
inline int RunAsOtherUser(const std::function<int()>& body) {
  const pid_t child = fork();
  if (child == 0) {
    _exit(BecomeOtherUser() ? body() : 126);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return 127;
  return WEXITSTATUS(status);
}

}  // namespace bbs

#endif  // TESTING_OTHER_USER_H_
