// Who else could have chosen the directory a root run works in.
//
// A run holds its working directory from the moment it looks it up, so that nothing swapped in
// afterwards reaches it. What stood at its path at that moment, though, is whatever the users who
// may rename names in the directories on the way put there: a user who may write the directory
// above the working directory can swap in a link or a directory of their own between two runs,
// and root's next run writes its lock, its bulletin and its temporary files where that user
// chose. Root and the working directory's owner are not counted: root is the runner, and the
// owner writes the directory's files anyway. Everybody else who may replace a directory on the
// way is: the owner of the directory above it, the group or every user when that directory is
// writable by them without the sticky bit, and with the sticky bit the directory's own owner.
#ifndef HOST_FILES_REPLACEABLE_DIRECTORIES_H_
#define HOST_FILES_REPLACEABLE_DIRECTORIES_H_

#include <string>
#include <vector>

namespace bbs {

// One warning for each directory from the root down to the directory that directory_fd holds
// (itself included) that a user other than root and its owner can replace: "warning: <directory>
// can be replaced by <who> (<why>)". shown is the held directory's path as the operator knows
// it, which the warnings name. Empty when the directory's path on the host cannot be read.
std::vector<std::string> ReplaceableDirectoryWarnings(int directory_fd, const std::string& shown);

}  // namespace bbs

#endif  // HOST_FILES_REPLACEABLE_DIRECTORIES_H_
