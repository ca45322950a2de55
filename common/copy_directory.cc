/*
 * Tells rooted paths from relative ones by their first characters alone, without asking the file
 * system.
 */
#include "common/copy_directory.h"

namespace bbs {
namespace {

bool IsSeparator(char ch) { return ch == '\\' || ch == '/'; }

bool HasDriveLetter(const std::string& path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

}  // namespace

std::string CopyDirectoryPath(const std::string& workDir, const std::string& copyDirectory) {
  // A drive letter names a drive's root whatever follows it: "C:NEWS" is "C:\NEWS".
  if (HasDriveLetter(copyDirectory)) return copyDirectory;
  if (!copyDirectory.empty() && IsSeparator(copyDirectory[0])) return copyDirectory;
  // An empty copyDirectory leaves workDir itself; no separator is added, so workDir has to bring
  // its own.
  return workDir + copyDirectory;
}

std::string WithoutTrailingSeparator(std::string typed) {
  const bool root = typed.size() == 1 || (typed.size() == 3 && HasDriveLetter(typed));
  // back() needs a non-empty string, so emptiness is tested first.
  if (!typed.empty() && IsSeparator(typed.back()) && !root) typed.pop_back();
  return typed;
}

}  // namespace bbs
