#include "host/printer/host_printer.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <ctime>
#include <utility>

#include "host/files/trusted_links.h"
#include "host/run_error.h"

namespace bbs {
namespace {

constexpr char kDefaultPrinter[] = "/dev/lp0";
constexpr useconds_t kPauseWithoutPoll = 10 * 1000;

// Writes everything to the printer, which is open without blocking: a write that the printer
// cannot take yet is waited on, but no longer than stall_limit without progress (ETIMEDOUT then).
// SIGPIPE is held back meanwhile: a printer whose reader went away (a spooler's FIFO) is a failed
// write, reported as such, and the signal it raised is taken back.
int WriteToPrinter(int fd, std::string_view bytes, std::chrono::milliseconds stall_limit) {
  sigset_t pipe_only, before;
  sigemptyset(&pipe_only);
  sigaddset(&pipe_only, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_only, &before);
  using Clock = std::chrono::steady_clock;
  Clock::time_point last_progress = Clock::now();
  bool polled_ready = false;  // the last wait ended at once, yet the write was refused again
  int err = 0;
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<size_t>(n));
      last_progress = Clock::now();
      polled_ready = false;
      continue;
    }
    if (n == 0) {
      err = ENOSPC;  // a device that takes nothing more is as good as full
      break;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) {
      err = errno;
      break;
    }
    const auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - last_progress);
    if (waited >= stall_limit) {
      err = ETIMEDOUT;
      break;
    }
    // A device without a poll of its own (the parallel port's) is always "ready": a short
    // pause between its refusals keeps the wait from spinning.
    if (polled_ready) usleep(kPauseWithoutPoll);
    pollfd ready = {fd, POLLOUT, 0};
    polled_ready = poll(&ready, 1, static_cast<int>((stall_limit - waited).count())) > 0;
  }
  if (err == EPIPE) {
    const timespec now{0, 0};
    sigtimedwait(&pipe_only, nullptr, &now);
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return err;
}

}  // namespace

HostPrinter::HostPrinter(const Environment& env, std::function<void()> before_blocking,
                         std::chrono::milliseconds stall_limit)
    : env_(env), beforeBlocking_(std::move(before_blocking)), stallLimit_(stall_limit) {}

HostPrinter::~HostPrinter() {
  if (fd_ < 0) return;
  WriteToPrinter(fd_, pending_, stallLimit_);  // best effort on the way out
  close(fd_);
}

// The printer's own numbers, with the device and the errno for the operator.
RunError HostPrinter::Failure(ErrorCode code, int err, std::string detail) const {
  return RunError(code, {}, HostCause{"printer " + device_, err, std::move(detail)});
}

void HostPrinter::Open() {
  device_ = env_.Get("BRAVIK_PRINTER");
  if (device_.empty()) device_ = kDefaultPrinter;
  const std::string& device = device_;
  // Opened without waiting: a FIFO that nobody reads fails the open (ENXIO) instead of holding
  // it. A link that another user planted there is not followed, and another user's FIFO is not
  // written: its reader could hold the run and its claim as long as it liked.
  TrustedOpenRules rules;
  rules.judge = [](const struct stat& file) -> const char* {
    return IsOtherUsersFifo(file) ? "a FIFO of another user, not written" : nullptr;
  };
  const TrustedOpen opened =
      OpenThroughTrustedLinks(device, O_WRONLY | O_APPEND | O_NOCTTY | O_NONBLOCK, rules);
  if (opened.refused != nullptr) throw Failure(ErrorCode::PathFileAccessError, 0, opened.refused);
  if (opened.linkRefused) {
    throw Failure(ErrorCode::PathFileAccessError, 0,
                  "a symbolic link of another user, not followed");
  }
  if (opened.fd < 0) throw Failure(ErrorCode::DeviceFault, opened.error);
  // Nor is another user's terminal (a pseudo-terminal they opened, the console they are logged
  // in on): whoever holds its other end takes a little now and then, each take progress, and
  // holds the run as long as they like. Only the open descriptor says what is a terminal; it is
  // open without becoming the run's terminal and is closed unwritten. A printer on a serial line
  // belongs to root or to the running user.
  struct stat file;
  if (isatty(opened.fd) == 1 && fstat(opened.fd, &file) == 0 && IsOtherUsers(file)) {
    close(opened.fd);
    throw Failure(ErrorCode::PathFileAccessError, 0, "a terminal of another user, not written");
  }
  fd_ = opened.fd;
}

void HostPrinter::Write(std::string_view text, bool end_line) {
  if (beforeBlocking_) beforeBlocking_();
  if (fd_ < 0) Open();
  pending_.append(text);
  if (end_line) pending_.append("\r\n");
  if (pending_.size() >= kGatherLimit) Send();
}

void HostPrinter::Flush() {
  if (beforeBlocking_) beforeBlocking_();
  Send();
}

void HostPrinter::Send() {
  if (fd_ < 0 || pending_.empty()) return;
  int err = WriteToPrinter(fd_, pending_, stallLimit_);
  // What the printer refused is dropped with the rest: the error stops the run, and the way out
  // must not stall on the same printer again.
  pending_.clear();
  if (err == ENOSPC) throw Failure(ErrorCode::OutOfPaper, err);
  // Stuck: not ready, as far as the run knows.
  if (err == ETIMEDOUT) throw Failure(ErrorCode::DeviceFault, 0, "took nothing for too long");
  if (err != 0) throw Failure(ErrorCode::DeviceIoError, err);
}

}  // namespace bbs
