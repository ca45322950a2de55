#include "textscreen/printer/host_printer.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <utility>

#include "textscreen/error_codes.h"
#include "textscreen/fd_write.h"

namespace bbs {
namespace {

constexpr char kDefaultPrinter[] = "/dev/lp0";

// Writes to the printer with SIGPIPE held back: a printer whose reader went away (a spooler's
// FIFO) is a failed write, reported as such, and the signal it raised is taken back.
int WriteToPrinter(int fd, std::string_view bytes) {
  sigset_t pipe_only, before;
  sigemptyset(&pipe_only);
  sigaddset(&pipe_only, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipe_only, &before);
  int err = WriteAllToFd(fd, bytes);
  if (err == EPIPE) {
    const timespec now{0, 0};
    sigtimedwait(&pipe_only, nullptr, &now);
  }
  pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return err;
}

}  // namespace

HostPrinter::HostPrinter(const Environment& env, std::function<void()> before_blocking)
    : env_(env), beforeBlocking_(std::move(before_blocking)) {}

HostPrinter::~HostPrinter() {
  if (fd_ < 0) return;
  WriteToPrinter(fd_, pending_);  // best effort on the way out
  close(fd_);
}

void HostPrinter::Open() {
  std::string device = env_.Get("BRAVIK_PRINTER");
  if (device.empty()) device = kDefaultPrinter;
  // Opened without waiting: a FIFO that nobody reads fails the open (ENXIO) instead of holding
  // it. Writes wait again, as a slow printer needs.
  int fd = open(device.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw RunError(DeviceFault);
  int flags = fcntl(fd, F_GETFL);
  if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    close(fd);
    throw RunError(DeviceFault);
  }
  fd_ = fd;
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
  int err = WriteToPrinter(fd_, pending_);
  // What the printer refused is dropped with the rest: the error stops the run, and the way out
  // must not stall on the same printer again.
  pending_.clear();
  if (err == ENOSPC) throw RunError(OutOfPaper);
  if (err != 0) throw RunError(DeviceIoError);
}

}  // namespace bbs
