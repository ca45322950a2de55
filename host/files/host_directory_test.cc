// The directory operations of the host file system.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/files/host_file_system.h"
#include "testing/host_file_system_fixture.h"

namespace bbs {
namespace {

// Tests here move the process's own current directory, which outlives a single test, so the
// destructor returns to where the test began. Its body runs before the members and the base are
// destroyed, while files_ can still be used.
class HostDirectoryTest : public HostFileSystemTest {
 protected:
  ~HostDirectoryTest() override { files_.ChangeDirectory(start_); }
  // Initialised after the base fixture is built and before the test body runs, so it holds the
  // directory in force before the test moves.
  std::string start_ = files_.CurrentDirectory();
};

TEST_F(HostDirectoryTest, ChangeDirectoryAndBack) {
  dir_.MakeDirectory("Bbs/Files");
  files_.ChangeDirectory("C:\\BBS\\FILES");
  EXPECT_EQ(files_.CurrentDirectory(), dir_ / "Bbs/Files");
  // A bare drive leads to the top of the drive, not to a directory remembered for it. The relative
  // "bbs" below depends on this: it is looked up from there and finds "Bbs".
  files_.ChangeDirectory("C:");
  EXPECT_EQ(files_.CurrentDirectory(), dir_.path());
  files_.ChangeDirectory("bbs");
  EXPECT_EQ(files_.CurrentDirectory(), dir_ / "Bbs");
}

TEST_F(HostDirectoryTest, ChangeDirectoryFailures) {
  dir_.Write("FILE", "x");
  EXPECT_EQ(ErrorOf([&] { files_.ChangeDirectory("C:\\NOWHERE"); }), ErrorCode::PathNotFound);
  EXPECT_EQ(ErrorOf([&] { files_.ChangeDirectory("C:\\FILE"); }), ErrorCode::PathNotFound);
  EXPECT_EQ(ErrorOf([&] { files_.ChangeDirectory("E:\\"); }), ErrorCode::DeviceUnavailable);
  EXPECT_EQ(files_.CurrentDirectory(), start_);
}

TEST_F(HostDirectoryTest, MakeDirectoryCreatesOneLevelNamedAsGiven) {
  // The new directory in the case given; the ones above it are found without regard to case.
  dir_.MakeDirectory("Bbs");
  files_.MakeDirectory("C:\\BBS\\Files");
  files_.MakeDirectory("C:\\BBS\\CAF\x90");
  // The hex escape ends at 8E because P is no hex digit. In code page 437 byte 8E is Ä and 90 is
  // É, and on the host both names must appear in UTF-8.
  files_.MakeDirectory("C:\\BBS\\FILES\\\x8EPfel_1");
  EXPECT_EQ(ListHostDirectory(dir_ / "Bbs"), "CAFÉ Files");
  EXPECT_EQ(ListHostDirectory(dir_ / "Bbs/Files"), "ÄPfel_1");
  // A file of the name in another case is in the way, as on DOS.
  dir_.Write("Text", "x");
  EXPECT_EQ(ErrorOf([&] { files_.MakeDirectory("C:\\TEXT"); }), ErrorCode::PathFileAccessError);
  EXPECT_EQ(ListHostDirectory(dir_.path()), "Bbs Text");
}

TEST_F(HostDirectoryTest, DirectoryNamesListWhatADirectoryHoldsInCodePage437) {
  dir_.MakeDirectory("Text/menu");
  dir_.Write("Text/menu/news.80col.ans", "x");
  dir_.Write("Text/menu/café.msg", "x");
  std::vector<std::string> names = files_.DirectoryNames("C:\\TEXT\\MENU");
  // The host gives directory entries in no fixed order, so they are sorted before comparing.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"caf\x82.msg", "news.80col.ans"}));
  EXPECT_TRUE(files_.DirectoryNames("C:\\NOWHERE").empty());
  EXPECT_TRUE(files_.DirectoryNames("E:\\").empty());
}

TEST_F(HostDirectoryTest, MakeDirectoryFailures) {
  dir_.MakeDirectory("bbs/Files");
  dir_.Write("FILE", "x");
  struct Case {
    std::string path;
    ErrorCode code;
  };
  // A missing parent, or a file in its place, is PathNotFound; a last name already taken, the
  // drive's root included, is PathFileAccessError. The 300 letters exceed the 255 bytes Linux
  // allows in one name.
  const Case kCases[] = {
      {"C:\\NOWHERE\\FILES", ErrorCode::PathNotFound},
      {"C:\\BBS\\FILES", ErrorCode::PathFileAccessError},  // exists, whatever its case
      {"C:\\FILE", ErrorCode::PathFileAccessError},
      {"C:\\FILE\\SUB", ErrorCode::PathNotFound},
      {"C:\\", ErrorCode::PathFileAccessError},
      {"E:\\FILES", ErrorCode::DeviceUnavailable},
      {"C:\\" + std::string(300, 'D'), ErrorCode::BadFileName},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ErrorOf([&] { files_.MakeDirectory(c.path); }), c.code) << c.path;
  }
}

TEST_F(HostDirectoryTest, BackToTheCurrentDirectoryWhateverItsName) {
  // Host names no DOS path spells: a backslash is a separator to the programs, and "日本" has
  // no CP437 form.
  for (const char* name : {"a\\b", "日本", "..\\x"}) {
    SCOPED_TRACE(name);
    const std::string cwd = dir_.MakeDirectory(name);
    dir_.MakeDirectory("Files");
    // Entered by the host call, since no DOS path could lead here.
    ASSERT_EQ(chdir(cwd.c_str()), 0);
    const std::string here = files_.CurrentDirectory();
    files_.ChangeDirectory("C:\\FILES");
    files_.ChangeDirectory(here);
    char buffer[4096];
    ASSERT_NE(getcwd(buffer, sizeof buffer), nullptr);
    EXPECT_EQ(std::string(buffer), cwd);
  }
}

TEST_F(HostDirectoryTest, CurrentDirectoryIsNamedInCodePage437) {
  ASSERT_EQ(chdir(dir_.MakeDirectory("café/日本").c_str()), 0);
  // é has the code page byte 82; 日 and 本 have none and become one question mark each, not one for
  // each UTF-8 byte.
  EXPECT_EQ(files_.CurrentDirectory(), dir_.path() + "/caf\x82/??");
}

TEST_F(HostDirectoryTest, MakeDirectoryOnAFullDiskIsDiskFull) {
  // Room for no more entries at all: the file system's own root is its only inode.
  if (!MountTmpfs("full", "size=64k,nr_inodes=1")) {
    GTEST_SKIP() << "cannot mount a small file system here";
  }
  // Blocks are still free, but a new directory needs an inode, and running out of those counts as
  // a full disk too.
  EXPECT_EQ(ErrorOf([&] { files_.MakeDirectory("C:\\FULL\\FILES"); }), ErrorCode::DiskFull);
}

TEST_F(HostDirectoryTest, DeleteFile) {
  dir_.Write("$$$tmp.brv", "x");
  files_.DeleteFile("C:\\$$$TMP.BRV");
  EXPECT_EQ(ListHostDirectory(dir_.path()), "");

  dir_.MakeDirectory("Dir");
  // G is mapped to a directory that does not exist, so it gives PathNotFound, where the unmapped E
  // gives DeviceUnavailable.
  env_.Set("BRAVIK_DRIVE_G", dir_ / "gone");
  struct Case {
    const char* path;
    ErrorCode code;
  };
  // The first case relies on the deletion above having removed the file.
  const Case kCases[] = {
      {"C:\\$$$TMP.BRV", ErrorCode::FileNotFound},
      {"C:\\NOWHERE\\$$$TMP.BRV", ErrorCode::PathNotFound},
      {"C:\\DIR", ErrorCode::PathFileAccessError},
      {"E:\\$$$TMP.BRV", ErrorCode::DeviceUnavailable},
      {"G:\\$$$TMP.BRV", ErrorCode::PathNotFound},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ErrorOf([&] { files_.DeleteFile(c.path); }), c.code) << c.path;
  }
}

}  // namespace
}  // namespace bbs
