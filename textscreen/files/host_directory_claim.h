// A working directory claimed by one process of a kind, for as long as that process lives.
//
// The claim is a lock the kernel keeps on the directory itself: it creates no file, and it goes
// with the process however the process ends, kill -9 included. Each kind of user has a slot of
// its own, so that a generator run and an editor session never stand in each other's way:
//
// - A slot is held as an open-file-description read lock on one byte of the directory (byte 0
//   the generator, byte 1 the editor). A directory can be opened for reading only, and read
//   locks never exclude one another, so holding alone proves nothing;
// - hence a slot is tested and taken under a brief exclusive flock of the directory: whoever
//   holds the flock sees every slot taken before it and takes its own before anybody looks
//   again. flock and record locks are separate on Linux, and the flock is let go at once.
#ifndef TEXTSCREEN_FILES_HOST_DIRECTORY_CLAIM_H_
#define TEXTSCREEN_FILES_HOST_DIRECTORY_CLAIM_H_

#include <string>

namespace bbs {

class HostDirectoryClaim {
 public:
  // Claims slot of the host directory: PathFileAccessError when another process holds it. A
  // directory that cannot be opened, or a file system without locks, leaves nothing claimed.
  HostDirectoryClaim(const std::string& directory, int slot);
  ~HostDirectoryClaim();
  HostDirectoryClaim(const HostDirectoryClaim&) = delete;
  HostDirectoryClaim& operator=(const HostDirectoryClaim&) = delete;

  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace bbs

#endif  // TEXTSCREEN_FILES_HOST_DIRECTORY_CLAIM_H_
