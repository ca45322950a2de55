#include "host/files/trusted_links.h"

#include <fcntl.h>
#include <limits.h>
#include <linux/magic.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <vector>

namespace bbs {
namespace {

// As many links as the kernel follows in one path.
constexpr int kMaxLinks = 40;

constexpr int kLookFlags = O_PATH | O_NOFOLLOW | O_CLOEXEC;

bool OnProcFileSystem(int directory) {
  struct statfs info;
  return fstatfs(directory, &info) == 0 && info.f_type == PROC_SUPER_MAGIC;
}

// The names of a path, without the empty ones and ".".
std::vector<std::string> NamesOf(std::string_view path) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    std::string_view name = path.substr(start, end - start);
    if (!name.empty() && name != ".") names.emplace_back(name);
    start = end + 1;
  }
  return names;
}

// One walk of a path, with the links met counted across the chains it follows.
class Walk {
 public:
  Walk(bool no_link_at_name, const LookUpWatcher& watch)
      : noLinkAtName_(no_link_at_name), watch_(watch) {}

  // What path names, taken from the directory from (not closed here) unless path starts at the
  // root: an O_PATH descriptor, or -1 with error_ (and refused_) set. top is the path the caller
  // gave, whose last name may be held to noLinkAtName_.
  int Follow(int from, std::string_view path, bool top) {
    int here = path.starts_with('/') ? open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)
               : from == AT_FDCWD    ? open(".", O_PATH | O_DIRECTORY | O_CLOEXEC)
                                     : fcntl(from, F_DUPFD_CLOEXEC, 0);
    if (here < 0) return Fail(errno);
    const std::vector<std::string> names = NamesOf(path);
    for (size_t i = 0; i < names.size(); ++i) {
      const bool last = i + 1 == names.size();
      int next = openat(here, names[i].c_str(), kLookFlags);
      if (next < 0) {
        close(here);
        return Fail(errno);
      }
      struct stat info;
      if (fstat(next, &info) != 0) {
        const int err = errno;
        close(next);
        close(here);
        return Fail(err);
      }
      if (watch_) watch_(here, names[i], info);
      if (S_ISLNK(info.st_mode)) {
        const int target = Through(here, next, names[i], info, top && last);
        close(next);
        if (target < 0) {
          close(here);
          return -1;
        }
        next = target;
        if (fstat(next, &info) != 0) info.st_mode = 0;
      }
      close(here);
      here = next;
      if (!last && !S_ISDIR(info.st_mode)) {
        close(here);
        return Fail(ENOTDIR);
      }
    }
    return here;
  }

  int error() const { return error_; }
  bool linkRefused() const { return linkRefused_; }

 private:
  int Fail(int err) {
    error_ = err;
    return -1;
  }

  // What the link at name in directory (link its O_PATH descriptor, info its status) leads to,
  // when the rule lets it be followed.
  int Through(int directory, int link, const std::string& name, const struct stat& info,
              bool at_name) {
    if (at_name && noLinkAtName_) return Refuse();
    if (++links_ > kMaxLinks) return Fail(ELOOP);
    if (OnProcFileSystem(directory)) {
      // A link of /proc (/proc/self/fd/1 behind /dev/stdout) names a file by no path to look
      // up; nobody but the kernel makes links there, so the kernel follows it.
      const int target = openat(directory, name.c_str(), O_PATH | O_CLOEXEC);
      return target >= 0 ? target : Fail(errno);
    }
    char text[PATH_MAX];
    const ssize_t length = readlinkat(link, "", text, sizeof text);
    if (length < 0) return Fail(errno);
    if (static_cast<size_t>(length) >= sizeof text) return Fail(ENAMETOOLONG);
    // Relative to the directory that holds the link, as the kernel takes it.
    const int target =
        Follow(directory, std::string_view(text, static_cast<size_t>(length)), false);
    if (target < 0) return -1;
    struct stat end;
    if (fstat(target, &end) != 0) {
      const int err = errno;
      close(target);
      return Fail(err);
    }
    // Only root makes a link of root's: it never lets another user steer the walk.
    if (info.st_uid != geteuid() && info.st_uid != 0 && info.st_uid != end.st_uid) {
      close(target);
      return Refuse();
    }
    return target;
  }

  int Refuse() {
    linkRefused_ = true;
    return Fail(EACCES);
  }

  const bool noLinkAtName_;
  const LookUpWatcher& watch_;
  int links_ = 0;
  int error_ = 0;
  bool linkRefused_ = false;
};

TrustedOpen Failed(int err) {
  TrustedOpen result;
  result.error = err;
  return result;
}

}  // namespace

bool IsOtherUsers(const struct stat& file) { return file.st_uid != geteuid() && file.st_uid != 0; }

bool IsOtherUsersFifo(const struct stat& file) {
  return S_ISFIFO(file.st_mode) && IsOtherUsers(file);
}

std::string PathOfDescriptor(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

TrustedOpen LookUpThroughTrustedLinks(const std::string& host_path, bool no_link_at_name,
                                      const LookUpWatcher& watch) {
  Walk walk(no_link_at_name, watch);
  TrustedOpen result;
  result.fd = walk.Follow(AT_FDCWD, host_path, true);
  if (result.fd < 0) {
    result.error = walk.error();
    result.linkRefused = walk.linkRefused();
  }
  return result;
}

TrustedOpen OpenThroughTrustedLinks(const std::string& host_path, int flags,
                                    const TrustedOpenRules& rules) {
  const TrustedOpen found = LookUpThroughTrustedLinks(host_path, rules.noLinkAtName);
  if (found.fd < 0) return found;
  struct stat file;
  if (fstat(found.fd, &file) != 0) {
    const int err = errno;
    close(found.fd);
    return Failed(err);
  }
  if (const char* why = rules.judge ? rules.judge(file) : nullptr) {
    close(found.fd);
    TrustedOpen refused = Failed(EACCES);
    refused.refused = why;
    return refused;
  }
  // Opened through the descriptor of the inode judged, never by its name again: what stands at
  // the name by now plays no part.
  TrustedOpen opened;
  opened.fd = open(PathOfDescriptor(found.fd).c_str(), (flags & ~O_NOFOLLOW) | O_CLOEXEC);
  if (opened.fd < 0) opened.error = errno;
  close(found.fd);
  return opened;
}

}  // namespace bbs
