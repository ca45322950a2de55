// A working directory claimed by one process of a kind, for as long as that process lives.
//
// The claim is a kernel lock, so that it goes with the process however the process ends, kill -9
// included. It is held on the directory's lock file, ".bravik.lock": an empty file that the
// programs never write, a dot file out of the board's way. Each kind of user has a byte of its
// own (byte 0 the generator, byte 1 the editor), held as a write lock, so that a generator run
// and an editor session never stand in each other's way.
//
// Only who may write the directory may hold or block a claim there. A write lock needs the file
// open for writing, and so does every lock that would stand in its way: the lock file belongs to
// the directory's owner and group and can be written by whom the directory's permissions let
// write it, read by nobody. A user who can merely read the directory can open neither the
// directory's lock file nor take a lock that counts (a lock on the directory itself is no
// claim). A root run makes the file its owner's, so that the owner's runs and root runs both
// work and exclude each other. Owner and permissions are given only to a lock file the run made
// itself; one found there is used as it is, never changed, and one with other names (a hard
// link to some other file) is refused. A lock file that cannot be opened or used, or a lock that
// cannot be taken for any reason, stops the program; only a missing directory is left unclaimed.
#ifndef HOST_FILES_HOST_DIRECTORY_CLAIM_H_
#define HOST_FILES_HOST_DIRECTORY_CLAIM_H_

#include <string>

namespace bbs {

class HostDirectoryClaim {
 public:
  // The name of the lock file in a working directory.
  static constexpr char kLockFileName[] = ".bravik.lock";

  // Claims slot of the host directory: PathFileAccessError when another process holds it (taken
  // says so, in words, as the error's cause), or when the claim cannot be made. A directory that
  // does not exist leaves nothing claimed. shown names the directory for the operator (the
  // directory itself when empty): directory may be the path of a descriptor that holds it.
  HostDirectoryClaim(const std::string& directory, int slot, const std::string& taken = {},
                     const std::string& shown = {});
  ~HostDirectoryClaim();
  HostDirectoryClaim(const HostDirectoryClaim&) = delete;
  HostDirectoryClaim& operator=(const HostDirectoryClaim&) = delete;

  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

}  // namespace bbs

#endif  // HOST_FILES_HOST_DIRECTORY_CLAIM_H_
