#include "host/files/replaceable_directories.h"

#include <fcntl.h>
#include <grp.h>
#include <limits.h>
#include <pwd.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <utility>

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

// The path of the directory that fd holds, as the host names it now.
std::string PathOf(int fd, const char* otherwise) {
  char text[PATH_MAX];
  const ssize_t length = readlink(PathOfDescriptor(fd).c_str(), text, sizeof text - 1);
  return length > 0 ? std::string(text, static_cast<size_t>(length)) : std::string(otherwise);
}

// The access control list of a file as Linux keeps it in the attribute system.posix_acl_access:
// a version (2), then entries of a tag, the permissions and an id, little-endian.
constexpr char kAclAttribute[] = "system.posix_acl_access";
constexpr uint32_t kAclVersion = 2;
constexpr uint16_t kAclUser = 0x02, kAclGroupObj = 0x04, kAclGroup = 0x08, kAclMask = 0x10;
constexpr uint16_t kAclWrite = 0x02;
constexpr size_t kAclEntry = 8;

uint32_t LittleEndian(const unsigned char* bytes, size_t count) {
  uint32_t value = 0;
  for (size_t i = count; i > 0; --i) value = value << 8 | bytes[i - 1];
  return value;
}

// Who the access control list of the directory fd holds (mode its mode) lets write it, besides
// its owner and every user, as its mask allows.
AclWriters WritersByAcl(int fd, mode_t mode) {
  AclWriters writers;
  unsigned char list[64 * 1024];
  const ssize_t size = getxattr(PathOfDescriptor(fd).c_str(), kAclAttribute, list, sizeof list);
  if (size < 0) {
    // No list beyond the mode, or a file system without them: the mode's bits tell all.
    if (errno == ENODATA || errno == ENOTSUP) {
      writers.owningGroup = (mode & S_IWGRP) != 0;
    } else {
      writers.unknown = (mode & S_IWGRP) != 0;
    }
    return writers;
  }
  const auto length = static_cast<size_t>(size);
  if (length < 4 || (length - 4) % kAclEntry != 0 || LittleEndian(list, 4) != kAclVersion) {
    writers.unknown = (mode & S_IWGRP) != 0;
    return writers;
  }
  uint16_t mask = kAclWrite;  // a list without a mask masks nothing
  for (size_t at = 4; at < length; at += kAclEntry) {
    if (LittleEndian(list + at, 2) == kAclMask)
      mask = static_cast<uint16_t>(LittleEndian(list + at + 2, 2));
  }
  for (size_t at = 4; at < length; at += kAclEntry) {
    const auto tag = static_cast<uint16_t>(LittleEndian(list + at, 2));
    const bool write = (LittleEndian(list + at + 2, 2) & mask & kAclWrite) != 0;
    const uint32_t id = LittleEndian(list + at + 4, 4);
    if (!write) continue;
    if (tag == kAclGroupObj) writers.owningGroup = true;
    if (tag == kAclUser) writers.users.push_back(static_cast<uid_t>(id));
    if (tag == kAclGroup) writers.groups.push_back(static_cast<gid_t>(id));
  }
  return writers;
}

// Who besides root and owner may put another entry in place of the entry (entry its status) of a
// directory (above its status, parent_name its path, writers who its list lets write it).
std::string Replacers(const struct stat& above, const AclWriters& writers,
                      const std::string& parent_name, const struct stat& entry, uid_t owner) {
  std::string who;
  const auto add = [&who](const std::string& one) { who += (who.empty() ? "" : " and ") + one; };
  const bool sticky = (above.st_mode & S_ISVTX) != 0;
  if (above.st_uid != 0 && above.st_uid != owner) {
    add(UserName(above.st_uid) + ", the owner of " + parent_name);
  }
  const bool every_user = (above.st_mode & S_IWOTH) != 0;
  bool others = every_user || writers.owningGroup || writers.unknown;
  if (!sticky && every_user) {
    add("every user, as " + parent_name + " is writable by all without the sticky bit");
  } else if (!sticky && writers.owningGroup) {
    add(GroupName(above.st_gid) + ", which may write " + parent_name + " without the sticky bit");
  }
  for (const uid_t user : writers.users) {
    if (user == 0 || user == owner || user == above.st_uid) continue;
    others = true;
    if (!sticky) {
      add(UserName(user) + ", whom an access control list lets write " + parent_name +
          " without the sticky bit");
    }
  }
  for (const gid_t group : writers.groups) {
    others = true;
    if (!sticky) {
      add(GroupName(group) + ", which an access control list lets write " + parent_name +
          " without the sticky bit");
    }
  }
  if (!sticky && writers.unknown) {
    add("the users and groups that an access control list lets write " + parent_name +
        " without the sticky bit");
  }
  // The sticky bit leaves an entry to its own owner and the directory's.
  if (sticky && others && entry.st_uid != 0 && entry.st_uid != owner) {
    add(UserName(entry.st_uid) + ", its owner, who may rename it in " + parent_name);
  }
  return who;
}

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

LookUpWatcher PassedNames::Watcher() {
  return [this](int directory, const std::string& name, const struct stat& entry) {
    // Going up names a directory that the one below cannot rename: nothing to judge.
    if (name == "..") return;
    Name passed;
    if (fstat(directory, &passed.directory) != 0) return;
    passed.directoryPath = PathOf(directory, "a directory on the way");
    passed.aclWriters = WritersByAcl(directory, passed.directory.st_mode);
    passed.entry = entry;
    passed.entryPath =
        passed.directoryPath + (passed.directoryPath.ends_with('/') ? "" : "/") + name;
    names_.push_back(std::move(passed));
  };
}

std::vector<std::string> ReplaceableDirectoryWarnings(int directory_fd, const std::string& shown,
                                                      const PassedNames& passed) {
  struct stat held;
  if (fstat(directory_fd, &held) != 0) return {};
  // Up from the directory held, each directory by the one below it, so that the directories
  // themselves are judged whatever their names are by now; then the names the lookup passed,
  // which reach the directories that hold the links on the way.
  std::vector<PassedNames::Name> judged;
  int here = fcntl(directory_fd, F_DUPFD_CLOEXEC, 0);
  struct stat entry = held;
  std::string here_name = shown;
  while (here >= 0) {
    const int above_fd = openat(here, "..", O_PATH | O_DIRECTORY | O_CLOEXEC);
    PassedNames::Name up;
    if (above_fd < 0 || fstat(above_fd, &up.directory) != 0 || SameFile(up.directory, entry)) {
      if (above_fd >= 0) close(above_fd);
      break;  // the root, or nothing more to be learnt
    }
    up.directoryPath = PathOf(above_fd, "the directory above it");
    up.aclWriters = WritersByAcl(above_fd, up.directory.st_mode);
    up.entry = entry;
    up.entryPath = here_name;
    close(here);
    here = above_fd;
    entry = up.directory;
    here_name = up.directoryPath;
    judged.insert(judged.begin(), std::move(up));  // told from the root down, as the path reads
  }
  if (here >= 0) close(here);
  for (const PassedNames::Name& name : passed.names()) {
    bool told = false;
    for (const PassedNames::Name& before : judged) {
      told = told ||
             (SameFile(before.directory, name.directory) && SameFile(before.entry, name.entry));
    }
    if (!told) judged.push_back(name);
  }

  std::vector<std::string> found;
  for (const PassedNames::Name& name : judged) {
    const std::string who =
        Replacers(name.directory, name.aclWriters, name.directoryPath, name.entry, held.st_uid);
    if (who.empty()) continue;
    std::string what;
    if (SameFile(name.entry, held)) {
      what = "the working directory " + shown;
    } else if (S_ISLNK(name.entry.st_mode)) {
      what = name.entryPath == shown ? "the working directory " + shown + ", a symbolic link,"
                                     : "the symbolic link " + name.entryPath +
                                           ", on the way to the working directory " + shown + ",";
    } else {
      what = name.entryPath + ", on the way to the working directory " + shown + ",";
    }
    found.push_back("warning: " + what + " can be replaced by " + who +
                    "; a run as root works in whatever directory stands there when it starts");
  }
  return found;
}

}  // namespace bbs
