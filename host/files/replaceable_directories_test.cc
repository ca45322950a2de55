#include "host/files/replaceable_directories.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "testing/host_test_directory.h"

namespace bbs {
namespace {

// A user and a group that no account holds.
constexpr uid_t kOther = 54321;

// The warnings for the working directory at path, named as it is.
std::vector<std::string> WarningsFor(const std::string& path) {
  const int fd = open(path.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  EXPECT_GE(fd, 0) << path;
  std::vector<std::string> warnings = ReplaceableDirectoryWarnings(fd, path);
  close(fd);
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
