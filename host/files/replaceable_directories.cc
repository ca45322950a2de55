#include "host/files/replaceable_directories.h"

#include <fcntl.h>
#include <grp.h>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "host/files/trusted_links.h"

namespace bbs {
namespace {

std::string UserName(uid_t uid) {
  const passwd* entry = getpwuid(uid);
  return entry != nullptr ? std::string("user ") + entry->pw_name : "user " + std::to_string(uid);
}

std::string GroupName(gid_t gid) {
  const group* entry = getgrgid(gid);
  return entry != nullptr ? std::string("group ") + entry->gr_name : "group " + std::to_string(gid);
}

// Who besides root and owner may put another directory in place of the entry (entry its
// status) of parent (named parent_name, status above).
std::string Replacers(const struct stat& above, const std::string& parent_name,
                      const struct stat& entry, uid_t owner) {
  std::string who;
  const auto add = [&who](const std::string& one) { who += (who.empty() ? "" : " and ") + one; };
  const bool sticky = (above.st_mode & S_ISVTX) != 0;
  if (above.st_uid != 0 && above.st_uid != owner) {
    add(UserName(above.st_uid) + ", the owner of " + parent_name);
  }
  if (!sticky && (above.st_mode & S_IWOTH) != 0) {
    add("every user, as " + parent_name + " is writable by all without the sticky bit");
  } else if (!sticky && (above.st_mode & S_IWGRP) != 0) {
    add(GroupName(above.st_gid) + ", which may write " + parent_name + " without the sticky bit");
  }
  // The sticky bit leaves an entry to its own owner and the directory's.
  if (sticky && (above.st_mode & (S_IWGRP | S_IWOTH)) != 0 && entry.st_uid != 0 &&
      entry.st_uid != owner) {
    add(UserName(entry.st_uid) + ", its owner, who may rename it in " + parent_name);
  }
  return who;
}

}  // namespace

std::vector<std::string> ReplaceableDirectoryWarnings(int directory_fd, const std::string& shown) {
  std::vector<std::string> found;  // from the working directory up
  struct stat held;
  if (fstat(directory_fd, &held) != 0) return found;
  // Up from the directory held, each directory by the one below it: what the names on the way
  // are by now plays no part.
  int here = fcntl(directory_fd, F_DUPFD_CLOEXEC, 0);
  struct stat entry = held;
  std::string here_name = shown;
  for (bool working = true; here >= 0; working = false) {
    const int above_fd = openat(here, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
    struct stat above;
    if (above_fd < 0 || fstat(above_fd, &above) != 0 ||
        (above.st_dev == entry.st_dev && above.st_ino == entry.st_ino)) {
      if (above_fd >= 0) close(above_fd);
      break;  // the root, or nothing more to be learnt
    }
    char text[PATH_MAX];
    const ssize_t length = readlink(PathOfDescriptor(above_fd).c_str(), text, sizeof text - 1);
    const std::string above_name = length > 0 ? std::string(text, static_cast<size_t>(length))
                                              : std::string("the directory above it");
    const std::string who = Replacers(above, above_name, entry, held.st_uid);
    if (!who.empty()) {
      found.push_back("warning: " +
                      (working
                           ? "the working directory " + shown
                           : here_name + ", on the way to the working directory " + shown + ",") +
                      " can be replaced by " + who +
                      "; a run as root works in whatever directory stands there when it starts");
    }
    close(here);
    here = above_fd;
    entry = above;
    here_name = above_name;
  }
  if (here >= 0) close(here);
  // Told from the root down, as the path reads.
  return std::vector<std::string>(found.rbegin(), found.rend());
}

}  // namespace bbs
