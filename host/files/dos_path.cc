#include "host/files/dos_path.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>
#include <vector>

#include "host/files/host_names.h"
#include "text/dos_text.h"

namespace bbs {
namespace {

bool IsSeparator(char ch) { return ch == '\\' || ch == '/'; }

// A DOS path taken apart: where it starts and the names below that.
struct PathParts {
  enum class Root { CurrentDirectory, HostRoot, Drive };
  Root root = Root::CurrentDirectory;
  char drive = 0;  // the drive letter in upper case
  std::vector<std::string_view> components;
};

PathParts SplitPath(std::string_view path) {
  PathParts parts;
  const bool has_drive = path.size() >= 2 && path[1] == ':' &&
                         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
  if (has_drive) {
    parts.root = PathParts::Root::Drive;
    parts.drive = DosUpper(path[0]);
    // The drive has one directory, its root: "C:NEWS" is "C:\NEWS".
    path.remove_prefix(2);
  } else if (!path.empty() && IsSeparator(path[0])) {
    parts.root = PathParts::Root::HostRoot;
  }
  size_t start = 0;
  for (size_t i = 0; i <= path.size(); ++i) {
    if (i == path.size() || IsSeparator(path[i])) {
      if (i > start) parts.components.push_back(path.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// The host spelling to try first for each component: the name as the program gives it, except
// along the working directory. The programs hold that one in upper case, but BRAVIK names it as
// the operator wrote it, and that spelling is the one meant when two directories differ only in
// case. Only a path spelt exactly as the programs hold the working directory is taken for it: a
// copy directory written "/srv/x/news" beside a BRAVIK of "/srv/x/NEWS" is another directory.
std::vector<std::string> WrittenSpellings(const PathParts& dos, std::string_view bravik) {
  std::vector<std::string> written;
  for (std::string_view component : dos.components) written.push_back(HostNameFromDos(component));
  if (bravik.empty()) return written;
  const PathParts work = SplitPath(bravik);
  if (work.root != dos.root || work.drive != dos.drive) return written;
  for (size_t i = 0; i < work.components.size() && i < dos.components.size(); ++i) {
    // BRAVIK's component as the programs hold it: in upper case, byte for byte.
    const std::string held = HostNameFromDos(DosUpperCase(DosNameFromHost(work.components[i])));
    if (written[i] != held) break;
    written[i] = std::string(work.components[i]);
  }
  return written;
}

}  // namespace

std::string JoinHostPath(const std::string& directory, std::string_view name) {
  if (directory.empty()) return std::string(name);
  std::string joined = directory;
  if (joined.back() != '/') joined += '/';
  joined += name;
  return joined;
}

std::string DosFileName(std::string_view dos_path) {
  const PathParts parts = SplitPath(dos_path);
  return parts.components.empty() ? std::string() : std::string(parts.components.back());
}

std::optional<std::string> FindDirectoryEntry(const std::string& directory, std::string_view name) {
  std::string exact = JoinHostPath(directory.empty() ? "." : directory, name);
  struct stat info;
  if (lstat(exact.c_str(), &info) == 0) return std::string(name);

  DIR* dir = opendir(directory.empty() ? "." : directory.c_str());
  if (dir == nullptr) return std::nullopt;
  std::optional<std::string> best;
  while (const dirent* entry = readdir(dir)) {
    std::string_view candidate = entry->d_name;
    // Byte order: std::string compares its chars as unsigned bytes.
    if (HostNamesMatchIgnoringCase(candidate, name) && (!best || candidate < *best)) {
      best = std::string(candidate);
    }
  }
  closedir(dir);
  return best;
}

std::vector<std::string> DirectoryEntries(int directory_fd) {
  std::vector<std::string> names;
  const int listed = openat(directory_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listed < 0) return names;
  DIR* dir = fdopendir(listed);
  if (dir == nullptr) {
    close(listed);
    return names;
  }
  while (const dirent* entry = readdir(dir)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  closedir(dir);
  return names;
}

HostPath DosPathResolver::Resolve(std::string_view dos_path) const {
  const PathParts parts = SplitPath(dos_path);
  std::string base;  // where the components start: "" (current directory), "/" or a drive
  if (parts.root == PathParts::Root::Drive) {
    base = env_.Get(std::string("BRAVIK_DRIVE_") + parts.drive);
    if (base.empty()) {
      HostPath result;
      result.driveUnavailable = true;
      return result;
    }
  } else if (parts.root == PathParts::Root::HostRoot) {
    base = "/";
  }
  // ".." climbs above where a relative path starts, never above a root: "C:\..\X" is "C:\X", as
  // on DOS.
  return Find(base, parts.components, WrittenSpellings(parts, env_.Get("BRAVIK")),
              parts.root == PathParts::Root::CurrentDirectory);
}

HostPath DosPathResolver::ResolveBelow(const std::string& base, std::string_view rest) const {
  const PathParts parts = SplitPath(rest);
  std::vector<std::string> written;
  for (std::string_view component : parts.components) written.push_back(HostNameFromDos(component));
  return Find(base, parts.components, written, false);
}

bool ClimbsAbove(std::string_view rest) {
  const PathParts parts = SplitPath(rest);
  if (parts.root != PathParts::Root::CurrentDirectory) return true;
  int depth = 0;
  for (std::string_view component : parts.components) {
    if (component == "..") {
      if (--depth < 0) return true;
    } else if (component != ".") {
      ++depth;
    }
  }
  return false;
}

HostPath DosPathResolver::Find(const std::string& base,
                               const std::vector<std::string_view>& components,
                               const std::vector<std::string>& written, bool may_climb) {
  HostPath result;
  std::vector<std::string> names;  // the host names below base, as found or as given
  std::string current = base;      // base joined with names
  bool found_so_far = true;
  for (size_t i = 0; i < components.size(); ++i) {
    const std::string_view component = components[i];
    if (component == ".") continue;
    if (component == "..") {
      // Up one level, never above where a root or the base stands.
      if (!names.empty() && names.back() != "..") {
        names.pop_back();
      } else if (may_climb) {
        names.push_back("..");
      }
    } else {
      std::string name = written[i];
      if (found_so_far) {
        if (std::optional<std::string> entry = FindDirectoryEntry(current, name)) {
          name = *entry;
        } else {
          // From here on nothing exists to be matched; the host call reports what is missing.
          found_so_far = false;
          if (i + 1 < components.size()) result.directoryMissing = true;
        }
      }
      names.push_back(std::move(name));
    }
    current = base;
    for (const std::string& name : names) current = JoinHostPath(current, name);
  }

  if (names.empty()) {
    // A bare root, an empty path or one that climbed back to where it started: the directory
    // itself.
    result.directory = base.empty() ? "." : base;
    result.path = result.directory;
    result.shown = result.path;
    return result;
  }
  std::string directory = base;
  for (size_t i = 0; i + 1 < names.size(); ++i) directory = JoinHostPath(directory, names[i]);
  result.directory = directory.empty() ? "." : directory;
  result.name = names.back();
  result.path = current;
  result.shown = result.path;
  return result;
}

}  // namespace bbs
