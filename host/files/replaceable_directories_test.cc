#include "host/files/replaceable_directories.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "host/files/trusted_links.h"
#include "testing/host_test_directory.h"

namespace bbs {
namespace {

// A user and a group that no account holds.
constexpr uid_t kOther = 54321;

// The warnings for the working directory at path, named as it is, found as a run finds it.
std::vector<std::string> WarningsFor(const std::string& path) {
  PassedNames passed;
  const TrustedOpen found = LookUpThroughTrustedLinks(path, false, passed.Watcher());
  EXPECT_GE(found.fd, 0) << path;
  std::vector<std::string> warnings = ReplaceableDirectoryWarnings(found.fd, path, passed);
  close(found.fd);
  return warnings;
}

std::string Warning(const std::string& what, const std::string& who) {
  return "warning: " + what + " can be replaced by " + who +
         "; a run as root works in whatever directory stands there when it starts";
}

TEST(ReplaceableDirectories, WhoElseMayPutAnotherDirectoryInPlace) {
  if (geteuid() != 0) GTEST_SKIP() << "giving directories to another user needs root";
  HostTestDirectory dir;
  const struct Case {
    const char* what;
    std::string work;
    std::vector<std::string> expected;
  } cases[] = {
      {"root's directories all the way", dir.MakeDirectory("plain/news"), {}},
      {"a group's directory above a directory on the way",
       dir.MakeDirectory("group/bbs/news"),
       {Warning(dir / "group/bbs, on the way to the working directory " + dir / "group/bbs/news,",
                "group 54321, which may write " + dir / "group without the sticky bit")}},
      {"every user's directory above the working directory",
       dir.MakeDirectory("open/news"),
       {Warning("the working directory " + dir / "open/news",
                "every user, as " + dir / "open is writable by all without the sticky bit")}},
      {"another user's directory in a sticky one",
       dir.MakeDirectory("sticky/theirs/news"),
       {Warning(dir / "sticky/theirs, on the way to the working directory " +
                    dir / "sticky/theirs/news,",
                "user 54321, its owner, who may rename it in " + dir / "sticky"),
        Warning("the working directory " + dir / "sticky/theirs/news",
                "user 54321, the owner of " + dir / "sticky/theirs")}},
      {"the working directory's owner above it", dir.MakeDirectory("home/news"), {}},
  };
  chown((dir / "group").c_str(), 0, kOther);
  chmod((dir / "group").c_str(), 0775);
  chmod((dir / "open").c_str(), 0777);
  chmod((dir / "sticky").c_str(), 01777);
  chown((dir / "sticky/theirs").c_str(), kOther, kOther);
  chown((dir / "home").c_str(), kOther, kOther);
  chown((dir / "home/news").c_str(), kOther, kOther);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(WarningsFor(c.work), c.expected);
  }
}

// A symbolic link on the way lies in a directory of its own, whose writers may put another link
// or a directory of theirs in its place: the directories that hold the links are judged as the
// lookup passed them, the last name's and those on the way, as well as the directories the
// working directory lies in.
TEST(ReplaceableDirectories, TheDirectoriesThatHoldTheLinksOnTheWay) {
  if (geteuid() != 0) GTEST_SKIP() << "giving directories to another user needs root";
  HostTestDirectory dir;
  dir.MakeDirectory("real/news");
  dir.MakeDirectory("shared");
  chown((dir / "shared").c_str(), 0, kOther);
  chmod((dir / "shared").c_str(), 02775);
  ASSERT_EQ(symlink((dir / "real/news").c_str(), (dir / "shared/news").c_str()), 0);
  ASSERT_EQ(symlink((dir / "real").c_str(), (dir / "shared/box").c_str()), 0);
  const std::string group_writes =
      "group 54321, which may write " + dir / "shared without the sticky bit";
  EXPECT_EQ(
      WarningsFor(dir / "shared/news"),
      std::vector<std::string>{Warning(
          "the working directory " + dir / "shared/news" + ", a symbolic link,", group_writes)});
  EXPECT_EQ(WarningsFor(dir / "shared/box/news"),
            std::vector<std::string>{Warning("the symbolic link " + dir / "shared/box" +
                                                 ", on the way to the working directory " +
                                                 dir / "shared/box/news,",
                                             group_writes)});
  // A link whose target lies in such a directory: the name there is judged too, once.
  dir.MakeDirectory("plain");
  ASSERT_EQ(symlink("../shared/box/news", (dir / "plain/news").c_str()), 0);
  EXPECT_EQ(WarningsFor(dir / "plain/news"),
            std::vector<std::string>{Warning("the symbolic link " + dir / "shared/box" +
                                                 ", on the way to the working directory " +
                                                 dir / "plain/news,",
                                             group_writes)});
}

// The users and groups an access control list lets write a directory on the way are the ones
// who can replace what it holds: named as such, never the owning group, whose mode bits show the
// list's mask. A mask that takes write away leaves nobody.
TEST(ReplaceableDirectories, WhomAnAccessControlListLetsWrite) {
  if (geteuid() != 0) GTEST_SKIP() << "giving directories to another user needs root";
  HostTestDirectory dir;
  const std::string work = dir.MakeDirectory("shared/news");
  chmod((dir / "shared").c_str(), 0755);
  // user::rwx user:54321:rwx group::r-x group:54322:rwx mask::<mask> other::r-x
  const auto set_list = [&](uint16_t mask) {
    struct Entry {
      uint16_t tag, permissions;
      uint32_t id;
    };
    const Entry entries[] = {{0x01, 7, ~0u},   {0x02, 7, kOther}, {0x04, 5, ~0u},
                             {0x08, 7, 54322}, {0x10, mask, ~0u}, {0x20, 5, ~0u}};
    std::string list("\x02\0\0\0", 4);
    for (const Entry& entry : entries) {
      for (const uint32_t value : {uint32_t{entry.tag}, uint32_t{entry.permissions}}) {
        list.push_back(static_cast<char>(value & 0xFF));
        list.push_back(static_cast<char>(value >> 8));
      }
      for (int shift = 0; shift < 32; shift += 8) {
        list.push_back(static_cast<char>(entry.id >> shift & 0xFF));
      }
    }
    return setxattr((dir / "shared").c_str(), "system.posix_acl_access", list.data(), list.size(),
                    0);
  };
  if (set_list(7) != 0) GTEST_SKIP() << "no access control lists here: " << strerror(errno);
  EXPECT_EQ(WarningsFor(work),
            std::vector<std::string>{
                Warning("the working directory " + work,
                        "user 54321, whom an access control list lets write " + dir / "shared" +
                            " without the sticky bit and group 54322, which an access control list "
                            "lets write " +
                            dir / "shared" + " without the sticky bit")});
  ASSERT_EQ(set_list(5), 0);
  EXPECT_EQ(WarningsFor(work), std::vector<std::string>{});
  // With the sticky bit they may rename only their own names.
  ASSERT_EQ(set_list(7), 0);
  chmod((dir / "shared").c_str(), 01775);
  chown(work.c_str(), kOther, kOther);
  EXPECT_EQ(WarningsFor(work), std::vector<std::string>{});
  chown((dir / "shared/news").c_str(), 0, 0);
  const std::string theirs = dir.MakeDirectory("shared/theirs/news");
  chown((dir / "shared/theirs").c_str(), kOther, kOther);
  EXPECT_EQ(WarningsFor(theirs),
            (std::vector<std::string>{
                Warning(dir / "shared/theirs, on the way to the working directory " + theirs + ",",
                        "user 54321, its owner, who may rename it in " + dir / "shared"),
                Warning("the working directory " + theirs,
                        "user 54321, the owner of " + dir / "shared/theirs")}));
}

// Judged by the directories themselves, not by their names: the names on the way may have been
// changed since the working directory was found.
TEST(ReplaceableDirectories, TheDirectoriesHeldNotTheirNames) {
  if (geteuid() != 0) GTEST_SKIP() << "giving directories to another user needs root";
  HostTestDirectory dir;
  const std::string work = dir.MakeDirectory("open/news");
  chmod((dir / "open").c_str(), 0777);
  const int fd = open(work.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(rename((dir / "open").c_str(), (dir / "moved").c_str()), 0);
  dir.MakeDirectory("open/news");
  EXPECT_EQ(ReplaceableDirectoryWarnings(fd, work),
            std::vector<std::string>{Warning(
                "the working directory " + work,
                "every user, as " + dir / "moved is writable by all without the sticky bit")});
  close(fd);
}

}  // namespace
}  // namespace bbs
