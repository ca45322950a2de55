// DOS paths resolved to host paths.
//
// The programs name files the DOS way: "C:\RA\NEWS.ANS", "NEWS.TXT", "\BBS". On the host both "\"
// and "/" separate directories, an absolute host path works as it stands, and a drive letter "X:"
// stands for the host directory in the environment variable BRAVIK_DRIVE_X. A DOS name is CP437,
// its host name UTF-8 (host_names.h). Names are looked up without regard to case, one component
// at a time, as DOS does: an exact match wins, otherwise the first entry in byte order that
// matches ignoring case. A name that matches nothing is kept as given, so that a new file or
// directory gets the name the program chose. The working directory is the exception to "as
// given": the programs hold it in upper case, but its components are looked up first as BRAVIK
// spells them. ".." goes up one level and never above the root of a drive or of the host.
#ifndef HOST_FILES_DOS_PATH_H_
#define HOST_FILES_DOS_PATH_H_

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/process/environment.h"

namespace bbs {

struct HostPath {
  // The whole host path; empty components dropped.
  std::string path;
  // The path as the operator knows it, for messages: path itself, except where path leads
  // through a directory held open (HostFileSystem), which it names by its host path.
  std::string shown;
  // The host directory that holds the last component ("." for a bare relative name), and that
  // component as found on disk or as given. For a root ("C:", "\") directory is the root itself
  // and name is empty.
  std::string directory;
  std::string name;
  // The drive letter names no host directory.
  bool driveUnavailable = false;
  // A directory before the last component does not exist.
  bool directoryMissing = false;
};

class DosPathResolver {
 public:
  explicit DosPathResolver(const Environment& env) : env_(env) {}

  HostPath Resolve(std::string_view dos_path) const;
  // rest, a relative DOS path that does not climb above its start (ClimbsAbove), looked up below
  // the host directory base.
  HostPath ResolveBelow(const std::string& base, std::string_view rest) const;

 private:
  // The components below base, each found by its written spelling first; ".." climbs above
  // base only when may_climb.
  static HostPath Find(const std::string& base, const std::vector<std::string_view>& components,
                       const std::vector<std::string>& written, bool may_climb);

  const Environment& env_;
};

// Whether a DOS path is not relative, or climbs with ".." above where it starts.
bool ClimbsAbove(std::string_view rest);

// The entry of a host directory that a host name means: the exact name when it exists, otherwise
// the first case-insensitive match in byte order; nothing when there is none.
std::optional<std::string> FindDirectoryEntry(const std::string& directory, std::string_view name);

// The names in the directory that directory_fd holds (an O_PATH descriptor will do), "." and
// ".." left out, in the order the directory gives them; none when it cannot be read.
std::vector<std::string> DirectoryEntries(int directory_fd);

// A host directory joined with one more component.
std::string JoinHostPath(const std::string& directory, std::string_view name);

// The name of what a DOS path leads to, as the program wrote it: its last component
// ("C:\BBS\NEWS.TXT", "/srv/bbs/NEWS.TXT" and "NEWS.TXT" all give "NEWS.TXT"); empty for a root.
std::string DosFileName(std::string_view dos_path);

}  // namespace bbs

#endif  // HOST_FILES_DOS_PATH_H_
