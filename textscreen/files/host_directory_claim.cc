#include "textscreen/files/host_directory_claim.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "textscreen/error_codes.h"

namespace bbs {
namespace {

// The guard is held for a few system calls only; a holder that does not let go within this many
// tries a millisecond apart is stuck, and the directory counts as taken.
constexpr int kGuardTries = 1000;

// Takes the exclusive guard: 0, or EWOULDBLOCK when it stays taken, or the errno of a file
// system that cannot lock.
int TakeGuard(int fd) {
  for (int tries = 0;;) {
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK || ++tries >= kGuardTries) return errno;
    usleep(1000);
  }
}

struct flock SlotRange(short type, int slot) {
  struct flock range = {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = slot;
  range.l_len = 1;
  return range;
}

}  // namespace

HostDirectoryClaim::HostDirectoryClaim(const std::string& directory, int slot) {
  int fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return;
  if (int err = TakeGuard(fd)) {
    close(fd);
    if (err == EWOULDBLOCK) throw RunError(PathFileAccessError);
    return;
  }
  // A probe for a write lock meets every lock on the slot, a reader's too.
  struct flock probe = SlotRange(F_WRLCK, slot);
  bool taken_elsewhere = false;
  bool held = false;
  if (fcntl(fd, F_OFD_GETLK, &probe) == 0) {
    taken_elsewhere = probe.l_type != F_UNLCK;
    struct flock hold = SlotRange(F_RDLCK, slot);
    held = !taken_elsewhere && fcntl(fd, F_OFD_SETLK, &hold) == 0;
  }
  flock(fd, LOCK_UN);
  if (!held) {
    close(fd);
    if (taken_elsewhere) throw RunError(PathFileAccessError);
    return;
  }
  fd_ = fd;
}

HostDirectoryClaim::~HostDirectoryClaim() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace bbs
