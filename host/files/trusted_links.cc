#include "host/files/trusted_links.h"

#include <fcntl.h>
#include <limits.h>
#include <linux/magic.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace bbs {
namespace {

// As many links as the kernel follows in one path.
constexpr int kMaxLinks = 40;

// A path taken apart at its last "/": the directory ("." for none) and the last component.
struct Split {
  std::string directory;
  std::string name;
};

Split SplitAtLastSlash(std::string_view path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string_view::npos) return {".", std::string(path)};
  return {slash == 0 ? "/" : std::string(path.substr(0, slash)),
          std::string(path.substr(slash + 1))};
}

bool OnProcFileSystem(int directory) {
  struct statfs info;
  return fstatfs(directory, &info) == 0 && info.f_type == PROC_SUPER_MAGIC;
}

TrustedOpen Failed(int err) {
  TrustedOpen result;
  result.error = err;
  return result;
}

}  // namespace

TrustedOpen OpenThroughTrustedLinks(const std::string& host_path, int flags) {
  Split at = SplitAtLastSlash(host_path);
  // A path ending in "/" names a directory, which holds no link to judge.
  if (at.name.empty() || at.name == "." || at.name == "..") {
    TrustedOpen plain;
    plain.fd = open(host_path.c_str(), flags | O_CLOEXEC);
    if (plain.fd < 0) plain.error = errno;
    return plain;
  }
  int directory = open(at.directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (directory < 0) return Failed(errno);
  std::vector<uid_t> link_owners;
  int fd = -1;
  int err = 0;
  // Bounded even against a link swapped back and forth while it is looked at.
  for (int round = 0;; ++round) {
    if (round > 2 * kMaxLinks) {
      err = ELOOP;
      break;
    }
    fd = openat(directory, at.name.c_str(), flags | O_NOFOLLOW | O_CLOEXEC);
    if (fd >= 0) break;
    err = errno;
    if (err != ELOOP) break;
    // The name is a link (or was one a moment ago): its owner and its text, from the link itself.
    int link = openat(directory, at.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (link < 0) {
      err = errno;
      break;
    }
    struct stat info;
    char text[PATH_MAX];
    ssize_t length = -1;
    if (fstatat(link, "", &info, AT_EMPTY_PATH) == 0 && S_ISLNK(info.st_mode)) {
      length = readlinkat(link, "", text, sizeof text);
    }
    close(link);
    if (length < 0) continue;  // no longer a link: opened again as what it is now
    if (static_cast<int>(link_owners.size()) >= kMaxLinks ||
        static_cast<size_t>(length) >= sizeof text) {
      err = ELOOP;
      break;
    }
    link_owners.push_back(info.st_uid);
    if (OnProcFileSystem(directory)) {
      // A link of /proc (/proc/self/fd/1 behind /dev/stdout) names a file by no path to look
      // up; nobody but the kernel makes links there, so the kernel follows it.
      fd = openat(directory, at.name.c_str(), flags | O_CLOEXEC);
      if (fd < 0) err = errno;
      break;
    }
    Split next = SplitAtLastSlash(std::string_view(text, static_cast<size_t>(length)));
    if (next.name.empty()) next.name = ".";
    // Relative to the directory that holds the link, as the kernel takes it.
    int next_directory =
        openat(directory, next.directory.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    close(directory);
    directory = next_directory;
    if (directory < 0) {
      err = errno;
      break;
    }
    at = std::move(next);
  }
  if (directory >= 0) close(directory);
  if (fd < 0) return Failed(err);

  struct stat file;
  if (!link_owners.empty() && fstat(fd, &file) != 0) {
    err = errno;
    close(fd);
    return Failed(err);
  }
  // Only root makes a link of root's: it never lets another user steer the open.
  const uid_t me = geteuid();
  for (uid_t owner : link_owners) {
    if (owner != me && owner != 0 && owner != file.st_uid) {
      close(fd);
      TrustedOpen refused = Failed(EACCES);
      refused.linkRefused = true;
      return refused;
    }
  }
  TrustedOpen opened;
  opened.fd = fd;
  return opened;
}

}  // namespace bbs
