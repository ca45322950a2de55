/*
 * Waits for input bytes and sleeps, both on ppoll with a signal mask in force only during the
 * wait. Each round works out the remaining time from one fixed start, so signals do not lengthen a
 * wait. Wait fills the buffer when it is empty, and once the input has ended it keeps saying so.
 */
#include "terminal/fd_input.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace bbs {
namespace {

using Clock = std::chrono::steady_clock;

// The time left of a wait that began at start, as a ppoll timeout (null: no limit).
const timespec* TimeLeft(int timeout_ms, Clock::time_point start, timespec& left) {
  if (timeout_ms < 0) return nullptr;
  auto elapsed = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start);
  long long rest = static_cast<long long>(timeout_ms) * 1'000'000 - elapsed.count();
  // ppoll refuses a negative time. With 2500 ms asked and 1000 gone, the rest splits into 1 s and
  // 500,000,000 ns.
  if (rest < 0) rest = 0;
  left.tv_sec = static_cast<time_t>(rest / 1'000'000000);
  left.tv_nsec = static_cast<long>(rest % 1'000'000000);
  return &left;
}

}  // namespace

InputStatus FdInput::Wait(int timeout_ms, const sigset_t* wait_mask,
                          const std::function<void()>& on_signal) {
  if (start_ < end_) return InputStatus::Ready;
  if (ended_) return InputStatus::End;
  auto start = Clock::now();
  for (;;) {
    pollfd fds{fd_, POLLIN, 0};
    timespec left;
    int ready = ppoll(&fds, 1, TimeLeft(timeout_ms, start, left), wait_mask);
    if (ready < 0) {
      if (errno != EINTR) break;
      if (on_signal) on_signal();
      continue;
    }
    if (ready == 0) return InputStatus::Timeout;
    // A hang-up also wakes ppoll, but bytes may still be left, so read decides whether the input
    // has ended.
    ssize_t n = read(fd_, buffer_, sizeof buffer_);
    if (n > 0) {
      start_ = 0;
      end_ = static_cast<size_t>(n);
      return InputStatus::Ready;
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    break;  // the end of the input, a hang-up or a descriptor that cannot be read
  }
  ended_ = true;
  return InputStatus::End;
}

void SleepFor(int ms, const sigset_t* wait_mask, const std::function<void()>& on_signal) {
  auto start = Clock::now();
  for (;;) {
    timespec left;
    // A negative ms becomes 0, since TimeLeft would return null for it and rest is used at once.
    const timespec* rest = TimeLeft(ms < 0 ? 0 : ms, start, left);
    if (rest->tv_sec == 0 && rest->tv_nsec == 0) return;
    if (ppoll(nullptr, 0, rest, wait_mask) >= 0) return;
    if (errno != EINTR) return;
    if (on_signal) on_signal();
  }
}

}  // namespace bbs
