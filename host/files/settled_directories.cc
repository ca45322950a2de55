#include "host/files/settled_directories.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/files/leftover_temporary_files.h"

namespace bbs {

SettledDirectories::~SettledDirectories() {
  for (const Held& held : held_) close(held.fd);
}

void SettledDirectories::Settle(int directory_fd) {
  struct stat directory;
  if (fstat(directory_fd, &directory) != 0) return;
  for (const Held& held : held_) {
    if (held.device == directory.st_dev && held.inode == directory.st_ino) return;
  }
  // Held before it is settled: a directory that cannot be held is settled each time.
  const int fd = fcntl(directory_fd, F_DUPFD_CLOEXEC, 0);
  if (fd >= 0) held_.push_back(Held{fd, directory.st_dev, directory.st_ino});
  RemoveLeftoversOfEndedRuns(directory_fd);
}

}  // namespace bbs
