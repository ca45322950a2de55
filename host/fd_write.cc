#include "host/fd_write.h"

#include <unistd.h>

#include <cerrno>

namespace bbs {

int WriteAllToFd(int fd, std::string_view bytes, size_t* written) {
  size_t done = 0;
  int err = 0;
  while (done < bytes.size()) {
    ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      err = errno;
      break;
    }
    if (n == 0) {
      // A device that takes nothing more is as good as full.
      err = ENOSPC;
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (written != nullptr) *written = done;
  return err;
}

}  // namespace bbs
