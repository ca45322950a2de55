/*
 * Helpers inherit a signal mask set just before they are made, and RunSideBySide joins those it
 * started before it returns.
 */
#include "host/files/side_by_side.h"

#include <pthread.h>
#include <signal.h>

#include <system_error>

namespace bbs {
std::thread StartHelperThread(const std::function<void()>& job) {
  sigset_t blocked, before;
  sigfillset(&blocked);
  for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS, SIGABRT}) {
    sigdelset(&blocked, fault);
  }
  // A new thread starts with the mask of the one that makes it.
  pthread_sigmask(SIG_BLOCK, &blocked, &before);
  // The destructor puts the caller's mask back on both ways out, also when std::thread throws.
  struct Restore {
    sigset_t mask;
    ~Restore() { pthread_sigmask(SIG_SETMASK, &mask, nullptr); }
  } restore{before};
  return std::thread(job);
}

void RunSideBySide(const std::vector<std::function<void()>>& jobs) {
  std::vector<std::thread> helpers;
  // Written as i + 1 because size() - 1 would wrap round for an empty list.
  for (size_t i = 0; i + 1 < jobs.size(); ++i) {
    try {
      helpers.push_back(StartHelperThread(jobs[i]));
    } catch (const std::system_error&) {
      jobs[i]();
    }
  }
  if (!jobs.empty()) jobs.back()();
  for (std::thread& helper : helpers) helper.join();
}

}  // namespace bbs
