/*
 * Turns a DOS path into a host path by walking it one component at a time from a base: a drive's
 * directory, "/" or the current directory. While the walk succeeds, FindDirectoryEntry gives each
 * component the spelling it has on the disk, and the next lookup builds on that. After the first
 * component not found, the rest is joined on as given, without further lookups.
 */
#include "textscreen/dos_path.h"

#include <dirent.h>
#include <sys/stat.h>

#include <vector>

#include "textscreen/dos_text.h"

namespace bbs {
namespace {

bool IsSeparator(char ch) { return ch == '\\' || ch == '/'; }

char AsciiLower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  }
  return true;
}

std::vector<std::string_view> SplitComponents(std::string_view rest) {
  std::vector<std::string_view> components;
  size_t start = 0;
  // The index runs one past the end to close the last component. Empty ones are dropped: "\A\\B\"
  // gives "A" and "B".
  for (size_t i = 0; i <= rest.size(); ++i) {
    if (i == rest.size() || IsSeparator(rest[i])) {
      if (i > start) components.push_back(rest.substr(start, i - start));
      start = i + 1;
    }
  }
  return components;
}

}  // namespace

std::string JoinHostPath(const std::string& directory, std::string_view name) {
  if (directory.empty()) return std::string(name);
  std::string joined = directory;
  if (joined.back() != '/') joined += '/';
  joined += name;
  return joined;
}

std::optional<std::string> FindDirectoryEntry(const std::string& directory, std::string_view name) {
  std::string exact = JoinHostPath(directory.empty() ? "." : directory, name);
  struct stat info;
  // lstat does not follow links, so a symbolic link whose target is missing still counts as an
  // entry.
  if (lstat(exact.c_str(), &info) == 0) return std::string(name);

  DIR* dir = opendir(directory.empty() ? "." : directory.c_str());
  // A directory that cannot be opened counts as one that lacks the name.
  if (dir == nullptr) return std::nullopt;
  std::optional<std::string> best;
  while (const dirent* entry = readdir(dir)) {
    std::string_view candidate = entry->d_name;
    // Byte order: std::string compares its chars as unsigned bytes.
    if (EqualIgnoringCase(candidate, name) && (!best || candidate < *best)) {
      best = std::string(candidate);
    }
  }
  closedir(dir);
  return best;
}

HostPath DosPathResolver::Resolve(std::string_view dos_path) const {
  HostPath result;
  std::string base;  // where the components start: "" (current directory), "/" or a drive
  std::string_view rest = dos_path;

  const bool has_drive = rest.size() >= 2 && rest[1] == ':' &&
                         ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= 'a' && rest[0] <= 'z'));
  if (has_drive) {
    const char letter = DosUpper(rest[0]);
    // "c:" and "C:" both read BRAVIK_DRIVE_C; an unset variable and an empty one both make the
    // drive unavailable.
    base = env_.Get(std::string("BRAVIK_DRIVE_") + letter);
    if (base.empty()) {
      result.drive_unavailable = true;
      return result;
    }
    // The drive has one directory, its root: "C:NEWS" is "C:\NEWS".
    rest.remove_prefix(2);
  } else if (!rest.empty() && IsSeparator(rest[0])) {
    base = "/";
  }

  std::vector<std::string_view> components = SplitComponents(rest);
  std::string current = base;
  bool found_so_far = true;
  for (size_t i = 0; i < components.size(); ++i) {
    const bool last = i + 1 == components.size();
    std::string component(components[i]);
    if (found_so_far) {
      if (std::optional<std::string> entry = FindDirectoryEntry(current, component)) {
        component = *entry;
      } else {
        // From here on nothing exists to be matched; the host call reports what is missing.
        found_so_far = false;
        // A missing last component is not marked, as it may name a file still to be created.
        if (!last) result.directory_missing = true;
      }
    }
    if (last) {
      // Taken before the last component is joined on, so this is the parent directory in its
      // spelling on the disk.
      result.directory = current.empty() ? "." : current;
      result.name = component;
    }
    current = JoinHostPath(current, component);
  }
  if (components.empty()) {
    // A bare root or an empty path: the directory itself.
    result.directory = base.empty() ? "." : base;
    current = result.directory;
  }
  result.path = current;
  return result;
}

}  // namespace bbs
