// Input bytes from a file descriptor: a terminal in raw mode, a pipe or a file.
//
// The bytes are read ahead in blocks, so that a wait can tell "a byte is here" from "the input
// has ended" for every kind of descriptor (a pipe at its end reports a hang-up, a file is always
// readable and only a read finds its end).
#ifndef TERMINAL_FD_INPUT_H_
#define TERMINAL_FD_INPUT_H_

#include <signal.h>

#include <cstddef>
#include <functional>

#include "screen/console.h"

namespace bbs {

class FdInput {
 public:
  explicit FdInput(int fd) : fd_(fd) {}

  // Waits up to timeout_ms (negative: without limit) for a byte. While waiting the signal mask
  // is wait_mask (null: unchanged); after each signal caught during the wait, on_signal runs and
  // the wait goes on for the rest of the time.
  InputStatus Wait(int timeout_ms, const sigset_t* wait_mask = nullptr,
                   const std::function<void()>& on_signal = {});

  // The next byte; only after Wait said InputStatus::Ready.
  unsigned char Read() { return static_cast<unsigned char>(buffer_[start_++]); }

 private:
  int fd_;
  bool ended_ = false;
  char buffer_[4096];
  size_t start_ = 0;
  size_t end_ = 0;
};

// Sleeps ms milliseconds under wait_mask, running on_signal after each signal caught meanwhile.
void SleepFor(int ms, const sigset_t* wait_mask = nullptr,
              const std::function<void()>& on_signal = {});

}  // namespace bbs

#endif  // TERMINAL_FD_INPUT_H_
