// The directories a run has settled: each looked at once for what ended runs left there.
//
// Before a run writes in a directory it finishes the sets that killed runs left half put in
// place there and removes their temporary files (RemoveLeftoversOfEndedRuns). A run writes
// several files into each of its directories (the lock, NEWS.ANS and NEWS.ASC, their copies,
// a web page and its feed), and once is enough: what other runs leave meanwhile is theirs to
// finish, or the next run's. So a run keeps here each directory it settled, held open: holding it
// keeps its inode from being taken by another directory, so that a directory made meanwhile
// under a recycled inode number is never taken for one settled already.
#ifndef HOST_FILES_SETTLED_DIRECTORIES_H_
#define HOST_FILES_SETTLED_DIRECTORIES_H_

#include <sys/types.h>

#include <vector>

namespace bbs {

class SettledDirectories {
 public:
  SettledDirectories() = default;
  // Lets go of the directories held.
  ~SettledDirectories();
  SettledDirectories(const SettledDirectories&) = delete;
  SettledDirectories& operator=(const SettledDirectories&) = delete;

  // Settles the directory that directory_fd holds (an O_PATH descriptor will do), unless this
  // run settled it before.
  void Settle(int directory_fd);

 private:
  struct Held {
    int fd;
    dev_t device;
    ino_t inode;
  };
  std::vector<Held> held_;
};

}  // namespace bbs

#endif  // HOST_FILES_SETTLED_DIRECTORIES_H_
