// The copy directory, value 7 of BRAVIK.CFG: where the generator delivers the bulletin files.
//
// It is kept as the operator typed it, and only turned into a path where it is used. A relative
// copy directory, and an empty one, are taken from the working directory rather than from the
// process's current directory, so that a run from cron delivers where a run by hand does and
// the editor checks and creates the directory the generator will use.
#ifndef COMMON_COPY_DIRECTORY_H_
#define COMMON_COPY_DIRECTORY_H_

#include <string>

namespace bbs {

// The directory that a copy directory names, given the working directory (ending in "\").
std::string CopyDirectoryPath(const std::string& workDir, const std::string& copyDirectory);

// A typed copy directory as the editor keeps it: one trailing "\" or "/" is dropped, except from
// a root ("\", "/", "C:\"), which would otherwise become another directory.
std::string WithoutTrailingSeparator(std::string typed);

}  // namespace bbs

#endif  // COMMON_COPY_DIRECTORY_H_
