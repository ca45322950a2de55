// RunSideBySide: jobs at once, on helpers that leave the process's signals to the first thread.
#include "host/files/side_by_side.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace bbs {
namespace {

// Each job waits under the mutex until all three have arrived, so met holds true throughout only
// if they overlap. Jobs run in turn would time out with here below 3.
TEST(SideBySideTest, TheJobsRunAtOnceTheLastOnTheCallingThread) {
  constexpr int kJobs = 3;
  std::mutex mutex;
  std::condition_variable arrived;
  int here = 0;
  bool met[kJobs] = {};
  std::thread::id ran_on[kJobs];
  std::vector<std::function<void()>> jobs;
  for (int i = 0; i < kJobs; ++i) {
    jobs.emplace_back([&, i] {
      // Each job writes only its own element, and the joins in RunSideBySide put these writes
      // before the checks below.
      ran_on[i] = std::this_thread::get_id();
      std::unique_lock lock(mutex);
      ++here;
      arrived.notify_all();
      // Jobs run one after another would never meet; the wait ends all the same.
      met[i] = arrived.wait_for(lock, std::chrono::seconds(10), [&] { return here == kJobs; });
    });
  }
  RunSideBySide(jobs);
  for (int i = 0; i < kJobs; ++i) EXPECT_TRUE(met[i]) << i;
  EXPECT_NE(ran_on[0], ran_on[1]);
  EXPECT_NE(ran_on[0], std::this_thread::get_id());
  EXPECT_EQ(ran_on[kJobs - 1], std::this_thread::get_id());
}

TEST(SideBySideTest, HelpersBlockTheSignalsThatEndTheProgramButNotFaults) {
  sigset_t before, after, helper;
  // With a null set, pthread_sigmask changes nothing and only reports the mask.
  pthread_sigmask(SIG_BLOCK, nullptr, &before);
  // The empty second job matters: the last one runs on the calling thread, so a single job would
  // report the caller's mask.
  RunSideBySide({[&] { pthread_sigmask(SIG_BLOCK, nullptr, &helper); }, [] {}});
  pthread_sigmask(SIG_BLOCK, nullptr, &after);
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGALRM, SIGUSR1}) {
    EXPECT_TRUE(sigismember(&helper, sig)) << sig;
    // Checks that the caller's own mask came back after the helper was started.
    EXPECT_EQ(sigismember(&after, sig), sigismember(&before, sig)) << sig;
  }
  for (int sig : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    EXPECT_FALSE(sigismember(&helper, sig)) << sig;
  }
}

}  // namespace
}  // namespace bbs
