// Who else could have chosen the directory a root run works in.
//
// A run holds its working directory from the moment it looks it up, so that nothing swapped in
// afterwards reaches it. What stood at its path at that moment, though, is whatever the users who
// may rename names in the directories on the way put there: a user who may write the directory
// above the working directory can swap in a link or a directory of their own between two runs,
// and root's next run writes its lock, its bulletin and its temporary files where that user
// chose. So is a user who may write the directory that holds a symbolic link on the way: they can
// put another link, or a directory of theirs, in its place. Root and the working directory's
// owner are not counted: root is the runner, and the owner writes the directory's files anyway.
// Everybody else who may replace a name on the way is: the owner of the directory that holds it,
// the group or every user when that directory is writable by them without the sticky bit (the
// users and groups its access control list lets write it too), and with the sticky bit the
// name's own owner.
#ifndef HOST_FILES_REPLACEABLE_DIRECTORIES_H_
#define HOST_FILES_REPLACEABLE_DIRECTORIES_H_

#include <sys/stat.h>

#include <string>
#include <vector>

#include "host/files/trusted_links.h"

namespace bbs {

// Who may write a directory besides its owner and the users of its mode's bits, by its access
// control list.
struct AclWriters {
  bool owningGroup = false;  // the directory's own group (whose mode bits show the list's mask)
  std::vector<uid_t> users;
  std::vector<gid_t> groups;
  bool unknown = false;  // a list that could not be read, whose mask allows writing
};

// The names a lookup of the working directory passed, each with what the directory it was found
// in was then: whose it was, who could write it.
class PassedNames {
 public:
  // What LookUpThroughTrustedLinks tells of each name it passes.
  LookUpWatcher Watcher();

  struct Name {
    struct stat directory;
    std::string directoryPath;  // as the host names it
    AclWriters aclWriters;
    struct stat entry;      // what stood at the name, a link as itself
    std::string entryPath;  // the directory's path and the name
  };
  const std::vector<Name>& names() const { return names_; }

 private:
  std::vector<Name> names_;
};

// One warning for each name that a user other than root and the working directory's owner can
// replace: each directory from the root down to the directory that directory_fd holds (itself
// included), and each name that the lookup of its path passed (the links on the way and the
// names in the directories their targets lie in): "warning: <name> can be replaced by <who>
// (<why>)". shown is the held directory's path as the operator knows it, which the warnings name.
std::vector<std::string> ReplaceableDirectoryWarnings(int directory_fd, const std::string& shown,
                                                      const PassedNames& passed = {});

}  // namespace bbs

#endif  // HOST_FILES_REPLACEABLE_DIRECTORIES_H_
