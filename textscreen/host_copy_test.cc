// CopyFile and IsSameFile of the host file system.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "textscreen/host_file_system.h"
#include "textscreen/host_file_system_test_support.h"

namespace bbs {
namespace {

class HostCopyTest : public HostFileSystemTest {
 protected:
  HostCopyTest() {
    // 300003 bytes are more than one copy block of 262144, so the copy needs a second read, and
    // the closing "end" shows that the tail arrived. The names on disk are in mixed case while the
    // tests ask in capitals.
    source_ = dir_.Write("Work/News.Ans", std::string(300000, 'n') + "end");
    dir_.MakeDirectory("Files");
  }
  std::string source_;
};

TEST_F(HostCopyTest, CopyLandsWholeUnderTheSourcesNameOnDisk) {
  EXPECT_TRUE(files_.CopyFile("C:\\WORK\\NEWS.ANS", "C:\\FILES"));
  // No entry of Files matches, so the copy takes the source's spelling on disk and not the
  // capitals of the request.
  EXPECT_EQ(ListHostDirectory(dir_ / "Files"), "News.Ans");
  EXPECT_EQ(ReadHostFile(dir_ / "Files/News.Ans"), ReadHostFile(source_));
}

TEST_F(HostCopyTest, CopyReplacesTheFileOfThatNameWhateverItsCase) {
  dir_.Write("Files/NEWS.ANS", "old");
  EXPECT_TRUE(files_.CopyFile("C:\\WORK\\NEWS.ANS", "C:\\FILES\\"));
  // The entry already there lends its spelling to the copy. Two names in this listing would mean
  // the new file was added beside the old one.
  EXPECT_EQ(ListHostDirectory(dir_ / "Files"), "NEWS.ANS");
  EXPECT_EQ(ReadHostFile(dir_ / "Files/NEWS.ANS"), ReadHostFile(source_));
}

TEST_F(HostCopyTest, EmptyDirectoryIsTheCurrentOne) {
  std::string before = files_.CurrentDirectory();
  files_.ChangeDirectory("C:\\FILES");
  bool copied = files_.CopyFile("C:\\WORK\\NEWS.ANS", "");
  // The current directory belongs to the whole process, so it is put back before anything is
  // checked. CopyFile turns exceptions into false, so this line is reached even when the copy
  // fails.
  files_.ChangeDirectory(before);
  EXPECT_TRUE(copied);
  EXPECT_EQ(ReadHostFile(dir_ / "Files/News.Ans"), ReadHostFile(source_));
}

TEST_F(HostCopyTest, FailuresReturnFalseAndLeaveNothingBehind) {
  dir_.Write("Files/locked/News.Ans", "keep");
  // The copy looks at the mode bits itself: a rename asks for write permission on the directory,
  // not on the file it replaces, and would displace this one.
  chmod((dir_ / "Files/locked/News.Ans").c_str(), 0444);
  struct Case {
    const char* source;
    const char* directory;
  };
  const Case kCases[] = {
      {"C:\\WORK\\NEWS.ANS", "C:\\WORK"},         // onto the source itself
      {"C:\\WORK\\NEWS.ANS", "c:/work/"},
      {"C:\\WORK\\NEWS.ANS", "C:\\NOWHERE"},      // missing directory
      {"C:\\WORK\\NEWS.ANS", "C:\\WORK\\NEWS.ANS"},  // not a directory
      {"C:\\WORK\\NEWS.ANS", "E:\\FILES"},        // unmapped drive
      {"C:\\WORK\\MISSING.ANS", "C:\\FILES"},
      {"E:\\NEWS.ANS", "C:\\FILES"},
      {"C:\\WORK\\NEWS.ANS", "C:\\FILES\\LOCKED"},  // read-only target
  };
  for (const Case& c : kCases) {
    EXPECT_FALSE(files_.CopyFile(c.source, c.directory)) << c.source << " -> " << c.directory;
  }
  // The listings would also show a temporary file left by a refused copy.
  EXPECT_EQ(ListHostDirectory(dir_ / "Work"), "News.Ans");
  EXPECT_EQ(ListHostDirectory(dir_ / "Files"), "locked");
  EXPECT_EQ(ReadHostFile(dir_ / "Files/locked/News.Ans"), "keep");
  EXPECT_EQ(ReadHostFile(source_).size(), 300003u);
}

TEST_F(HostCopyTest, CopyOntoAFullDiskFailsAndRemovesTheTemporaryFile) {
  // 300003 bytes cannot fit into 64k, so the write fails midway. The old file survives because the
  // new bytes go to a file of their own until the rename.
  if (!MountTmpfs("small", "size=64k")) GTEST_SKIP() << "cannot mount a small file system here";
  dir_.Write("small/NEWS.ANS", "old");
  EXPECT_FALSE(files_.CopyFile("C:\\WORK\\NEWS.ANS", "C:\\SMALL"));
  EXPECT_EQ(ListHostDirectory(dir_ / "small"), "NEWS.ANS");
  EXPECT_EQ(ReadHostFile(dir_ / "small/NEWS.ANS"), "old");
}

TEST_F(HostCopyTest, IsSameFileComparesTheFileItself) {
  EXPECT_TRUE(files_.IsSameFile("C:\\WORK\\NEWS.ANS", "C:\\WORK"));
  EXPECT_TRUE(files_.IsSameFile("C:\\WORK\\NEWS.ANS", dir_ / "work/"));
  // Device and inode numbers are compared after links are followed, so another path to the same
  // directory still leads to the same file.
  ASSERT_EQ(symlink((dir_ / "Work").c_str(), (dir_ / "Alias").c_str()), 0);
  EXPECT_TRUE(files_.IsSameFile("C:\\WORK\\NEWS.ANS", "C:\\ALIAS"));

  dir_.Write("Files/NEWS.ANS", "a copy is another file");
  EXPECT_FALSE(files_.IsSameFile("C:\\WORK\\NEWS.ANS", "C:\\FILES"));
  EXPECT_FALSE(files_.IsSameFile("C:\\WORK\\NEWS.ANS", "C:\\NOWHERE"));
  EXPECT_FALSE(files_.IsSameFile("C:\\WORK\\NEWS.ANS", "E:\\"));
}

}  // namespace
}  // namespace bbs
