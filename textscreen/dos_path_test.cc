/*
 * Checks DOS path resolution against entries made through dir_, to which both mapped drives lead.
 * The drives come from a MapEnvironment, so the process's own variables play no part. The tests
 * resolve a path and compare the fields of the HostPath, above all which spelling of a name comes
 * back.
 */
#include "textscreen/dos_path.h"

#include <gtest/gtest.h>

#include "textscreen/host_test_directory.h"

namespace bbs {
namespace {

class DosPathTest : public ::testing::Test {
 protected:
  DosPathTest() {
    env_.Set("BRAVIK_DRIVE_C", dir_.path());
    env_.Set("BRAVIK_DRIVE_D", dir_.path() + "/");
  }

  HostPath Resolve(const std::string& dos_path) { return DosPathResolver(env_).Resolve(dos_path); }

  HostTestDirectory dir_;
  MapEnvironment env_;
};

TEST_F(DosPathTest, FindsNamesRegardlessOfCase) {
  dir_.Write("Bbs/News/news.txt", "x");
  // Both separators, any case, the drive with or without a trailing slash in its variable.
  for (const char* dos : {"C:\\BBS\\NEWS\\NEWS.TXT", "c:/bbs/news/News.Txt", "D:\\bBs/NEWS\\news.TXT"}) {
    HostPath host = Resolve(dos);
    EXPECT_EQ(host.path, dir_ / "Bbs/News/news.txt") << dos;
    EXPECT_EQ(host.directory, dir_ / "Bbs/News") << dos;
    EXPECT_EQ(host.name, "news.txt") << dos;
    EXPECT_FALSE(host.directory_missing) << dos;
  }
}

TEST_F(DosPathTest, ExactNameWinsThenFirstInByteOrder) {
  // The three names differ only in case, so this test needs a file system that tells case apart.
  dir_.Write("news.txt", "a");
  dir_.Write("NEWS.TXT", "b");
  dir_.Write("News.txt", "c");
  EXPECT_EQ(Resolve("C:\\News.txt").name, "News.txt");
  EXPECT_EQ(Resolve("C:\\news.txt").name, "news.txt");
  // No exact match: "NEWS.TXT" < "News.txt" < "news.txt" as bytes.
  EXPECT_EQ(Resolve("C:\\nEWS.TXT").name, "NEWS.TXT");
}

TEST_F(DosPathTest, NewNameIsKeptAsGiven) {
  dir_.MakeDirectory("news");
  HostPath host = Resolve("C:\\NEWS\\New.Ans");
  // The directory takes its spelling from the disk, while the name not found keeps the caller's.
  EXPECT_EQ(host.path, dir_ / "news/New.Ans");
  EXPECT_FALSE(host.directory_missing);
}

TEST_F(DosPathTest, MissingDirectoryOnTheWayIsMarked) {
  // NOWHERE fails before the last component, which sets the mark; Sub and NEWS.TXT are still
  // joined on.
  HostPath host = Resolve("C:\\NOWHERE\\Sub\\NEWS.TXT");
  EXPECT_TRUE(host.directory_missing);
  EXPECT_EQ(host.path, dir_ / "NOWHERE/Sub/NEWS.TXT");
}

TEST_F(DosPathTest, DriveAloneIsItsDirectory) {
  // D is left out because a bare drive gives its variable's value unchanged, trailing slash
  // included.
  for (const char* dos : {"C:", "C:\\", "c:/"}) {
    HostPath host = Resolve(dos);
    EXPECT_EQ(host.path, dir_.path()) << dos;
    EXPECT_TRUE(host.name.empty()) << dos;
  }
}

TEST_F(DosPathTest, UnmappedDriveIsUnavailable) {
  EXPECT_TRUE(Resolve("E:\\NEWS.TXT").drive_unavailable);
  EXPECT_TRUE(Resolve("e:").drive_unavailable);
  EXPECT_FALSE(Resolve("C:\\NEWS.TXT").drive_unavailable);
}

TEST_F(DosPathTest, AbsoluteAndRelativeHostPaths) {
  dir_.Write("Sub/file", "x");
  EXPECT_EQ(Resolve(dir_ / "Sub/file").path, dir_ / "Sub/file");
  // An upper-cased host path, as the working directory from BRAVIK is, still finds its files.
  std::string upper = dir_.path();
  for (char& ch : upper) ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
  EXPECT_EQ(Resolve(upper + "\\SUB\\FILE").path, dir_ / "Sub/file");

  HostPath bare = Resolve("NEWS.ANS");
  EXPECT_EQ(bare.directory, ".");
  // Holds while the current directory has no entry that differs from this name only in case.
  EXPECT_EQ(bare.name, "NEWS.ANS");
  // With neither base nor components, the path falls back to the current directory.
  EXPECT_EQ(Resolve("").path, ".");
}

}  // namespace
}  // namespace bbs
