#include "textscreen/host_printer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "textscreen/error_codes.h"
#include "textscreen/host_file_handles.h"

namespace bbs {

HostPrinter::~HostPrinter() {
  if (fd_ < 0) return;
  WriteAllToFd(fd_, pending_);  // best effort on the way out
  close(fd_);
}

void HostPrinter::Write(std::string_view text, bool end_line) {
  if (fd_ < 0) {
    // Opened without waiting: a FIFO that nobody reads fails the open (ENXIO) instead of holding
    // it. Writes wait again, as a slow printer needs.
    int fd = open(device_.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) throw RunError(kDeviceFault);
    int flags = fcntl(fd, F_GETFL);
    if (flags < 0 || fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
      close(fd);
      throw RunError(kDeviceFault);
    }
    fd_ = fd;
  }
  pending_.append(text);
  if (end_line) pending_.append("\r\n");
  if (pending_.size() >= kGatherLimit) Flush();
}

void HostPrinter::Flush() {
  if (fd_ < 0 || pending_.empty()) return;
  int err = WriteAllToFd(fd_, pending_);
  // What the printer refused is dropped with the rest: the error stops the run, and the way out
  // must not stall on the same printer again.
  pending_.clear();
  if (err == ENOSPC) throw RunError(kOutOfPaper);
  if (err != 0) throw RunError(kDeviceIoError);
}

}  // namespace bbs
