#include "host/files/host_directory_claim.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

#include "host/files/dos_path.h"
#include "host/files/host_errors.h"
#include "host/run_error.h"

namespace bbs {
namespace {

// A lock file replaced under the claim while it was taken is opened again, a few times at most.
constexpr int kTries = 5;

// Opened for writing, which a write lock needs, never through a link, never waiting on a FIFO.
constexpr int kOpenFlags = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// The lock file's permissions: written by whom the directory lets write, read by nobody.
mode_t LockFileMode(const struct stat& directory) { return directory.st_mode & 0222; }

// Opens the lock file, making it when missing: the descriptor, or -1 with errno set. *created
// tells whether this call made it.
int OpenLockFile(const std::string& path, const struct stat& directory, bool* created) {
  *created = false;
  int fd = open(path.c_str(), kOpenFlags);
  if (fd >= 0 || errno != ENOENT) return fd;
  fd = open(path.c_str(), kOpenFlags | O_CREAT | O_EXCL, LockFileMode(directory));
  if (fd < 0) {
    if (errno != EEXIST) return -1;
    return open(path.c_str(), kOpenFlags);  // made by another run meanwhile
  }
  *created = true;
  // The directory's owner and group, as far as this user may give them (root may), and the mode
  // whatever the umask took away. Only a file this run made is changed so: one that was there
  // may be another user's file of any kind under this name too.
  if (fchown(fd, directory.st_uid, directory.st_gid) != 0 &&
      fchown(fd, static_cast<uid_t>(-1), directory.st_gid) != 0) {
  }
  fchmod(fd, LockFileMode(directory));
  return fd;
}

struct flock SlotRange(int slot) {
  struct flock range = {};
  range.l_type = F_WRLCK;
  range.l_whence = SEEK_SET;
  range.l_start = slot;
  range.l_len = 1;
  return range;
}

}  // namespace

HostDirectoryClaim::HostDirectoryClaim(const std::string& directory, int slot,
                                       const std::string& taken, const std::string& shown) {
  const std::string& shown_directory = shown.empty() ? directory : shown;
  // Every refusal is PathFileAccessError; the operator learns what stood in the way.
  const auto refuse = [](const std::string& subject, int err, std::string detail) {
    return RunError(ErrorCode::PathFileAccessError, {},
                    HostCause{WholeHostPath(subject), err, std::move(detail)});
  };
  struct stat dir_info;
  if (stat(directory.c_str(), &dir_info) != 0) {
    // Missing: there is nothing to mix up, and the first file there says what is wrong.
    if (errno == ENOENT || errno == ENOTDIR) return;
    throw HostError({}, errno, shown_directory);
  }
  if (!S_ISDIR(dir_info.st_mode)) return;
  const std::string path = JoinHostPath(directory, kLockFileName);
  const std::string lock_named = JoinHostPath(shown_directory, kLockFileName);
  for (int tries = 0; tries < kTries; ++tries) {
    bool created = false;
    const int fd = OpenLockFile(path, dir_info, &created);
    if (fd < 0) throw refuse(lock_named, errno, {});
    struct stat held;
    struct stat named;
    if (fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
      close(fd);
      throw refuse(lock_named, 0, "not a regular file");
    }
    // A lock file with another name too (a hard link) is some other file that somebody put here:
    // a claim on it would be no claim on this directory alone, and it is locked from wherever
    // its other names are. It is left as it is and the run stops, so that the operator sees it.
    if (!created && held.st_nlink != 1) {
      close(fd);
      throw refuse(lock_named, 0,
                   "a file with other names (hard links), not used as the lock file");
    }
    struct flock range = SlotRange(slot);
    if (fcntl(fd, F_OFD_SETLK, &range) != 0) {
      // Taken by another process of the kind, or no lock to be had on this file system.
      const int err = errno;
      close(fd);
      if (err == EAGAIN || err == EACCES) {
        throw refuse(shown_directory, 0, taken.empty() ? "claimed by another process" : taken);
      }
      throw refuse(lock_named, err, {});
    }
    // The lock counts only on the file that bears the name now.
    if (lstat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev &&
        named.st_ino == held.st_ino) {
      fd_ = fd;
      return;
    }
    close(fd);
  }
  throw refuse(lock_named, 0, "replaced again and again while it was locked");
}

HostDirectoryClaim::~HostDirectoryClaim() {
  if (fd_ >= 0) close(fd_);
}

}  // namespace bbs
