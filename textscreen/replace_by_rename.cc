#include "textscreen/replace_by_rename.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "textscreen/dos_path.h"

namespace bbs {
namespace {

// Creates a fresh temporary file in directory; its name starts with a dot and so matches no
// name the programs look for. Returns the descriptor, or -1 with errno set.
int CreateTemporary(const std::string& directory, const std::string& name, std::string* path) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    *path = JoinHostPath(directory, ".~" + name + "." + std::to_string(getpid()) + "." +
                                        std::to_string(counter++) + ".tmp");
    int fd = open(path->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

}  // namespace

int ReplaceByRename(const std::string& directory, const std::string& name,
                    const std::function<int(int fd)>& fill) {
  const std::string target = JoinHostPath(directory, name);
  std::string temporary;
  int fd = CreateTemporary(directory, name, &temporary);
  if (fd < 0) return errno;

  struct stat old_file;
  if (lstat(target.c_str(), &old_file) == 0 && S_ISREG(old_file.st_mode)) {
    // Best effort: the replacement belongs to whoever owned the old file, with its permissions.
    if (fchown(fd, old_file.st_uid, old_file.st_gid) != 0) {
    }
    fchmod(fd, old_file.st_mode & 07777);
  }

  int err = fill(fd);
  if (err == 0 && fsync(fd) != 0) err = errno;
  if (close(fd) != 0 && err == 0) err = errno;
  if (err == 0 && rename(temporary.c_str(), target.c_str()) != 0) err = errno;
  if (err != 0) {
    unlink(temporary.c_str());
    return err;
  }
  // Best effort: make the rename itself survive a power cut.
  int dir_fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd >= 0) {
    fsync(dir_fd);
    close(dir_fd);
  }
  return 0;
}

}  // namespace bbs
