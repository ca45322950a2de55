// CopyFiles of the host file system.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "host/files/early_writeback.h"
#include "host/files/host_file_system.h"
#include "testing/captured_diagnostics.h"
#include "testing/host_file_system_fixture.h"

namespace bbs {
namespace {

class HostCopyTest : public HostFileSystemTest {
 protected:
  // The run's files in the case they had on disk before it.
  HostCopyTest() {
    ansi_ = dir_.Write("Work/News.Ans", "yesterday");
    plain_ = dir_.Write("Work/News.Asc", "yesterday");
    ansiFile_ = WriteThrough("C:\\WORK\\NEWS.ANS", std::string(300000, 'n') + "end");
    plainFile_ = WriteThrough("C:\\WORK\\NEWS.ASC", std::string(200000, 'p') + "end");
    dir_.MakeDirectory("Files");
  }

  CopyResult CopyBoth(const std::string& directory, const std::string& ansi_name = "",
                      const std::string& plain_name = "") {
    return files_.CopyFiles({{ansiFile_.get(), ansi_name}, {plainFile_.get(), plain_name}},
                            directory);
  }
  CopyResult CopyAnsi(const std::string& directory, const std::string& name = "") {
    return files_.CopyFiles({{ansiFile_.get(), name}}, directory);
  }

  std::string ansi_;
  std::string plain_;
  std::unique_ptr<WrittenFile> ansiFile_;
  std::unique_ptr<WrittenFile> plainFile_;
};

TEST_F(HostCopyTest, CopiesLandWholeUnderTheSourcesNamesOnDisk) {
  EXPECT_EQ(CopyBoth("C:\\FILES"), CopyResult::Delivered);
  EXPECT_EQ(ListHostDirectory(dir_ / "Files"), "News.Ans News.Asc");
  EXPECT_EQ(ReadHostFile(dir_ / "Files/News.Ans"), ReadHostFile(ansi_));
  EXPECT_EQ(ReadHostFile(dir_ / "Files/News.Asc"), ReadHostFile(plain_));
}

// A copy goes in steps, the disk told to write each while the next is copied: every step lands,
// the last short one too.
TEST_F(HostCopyTest, ACopyOfManyStepsLandsWhole) {
  std::string big(2 * EarlyWriteback::kStep + 12345, 'x');
  for (size_t i = 0; i < big.size(); i += 4093) big[i] = static_cast<char>('a' + i % 26);
  ansiFile_ = WriteThrough("C:\\WORK\\NEWS.ANS", big);
  EXPECT_EQ(CopyAnsi("C:\\FILES"), CopyResult::Delivered);
  EXPECT_TRUE(ReadHostFile(dir_ / "Files/News.Ans") == big);
}

TEST_F(HostCopyTest, CopyReplacesTheFileOfThatNameWhateverItsCase) {
  dir_.Write("Files/NEWS.ANS", "old");
  EXPECT_EQ(CopyAnsi("C:\\FILES\\"), CopyResult::Delivered);
  EXPECT_EQ(ListHostDirectory(dir_ / "Files"), "NEWS.ANS");
  EXPECT_EQ(ReadHostFile(dir_ / "Files/NEWS.ANS"), ReadHostFile(ansi_));
}

// Two names of one target in the copy directory, differing only in case: one is updated, and a
// warning names it and the one left stale.
TEST_F(HostCopyTest, TwinsInAnotherCaseAreWarnedOf) {
  CapturedDiagnostics heard;
  HostFileSystem files(env_, {}, &heard);
  dir_.Write("Files/news.ans", "old");
  dir_.Write("Files/News.Ans", "old");
  dir_.Write("Files/NEWS.ASC", "old");
  EXPECT_EQ(files.CopyFiles({{ansiFile_.get(), ""}, {plainFile_.get(), ""}}, "C:\\FILES"),
            CopyResult::Delivered);
  // "News.Ans", the source's own spelling, is the one found first and updated.
  EXPECT_EQ(ReadHostFile(dir_ / "Files/News.Ans"), ReadHostFile(ansi_));
  EXPECT_EQ(ReadHostFile(dir_ / "Files/news.ans"), "old");
  ASSERT_EQ(heard.lines.size(), 1u);
  EXPECT_EQ(heard.lines[0], "warning: " + dir_ / "Files/News.Ans" +
                                " was updated; news.ans beside it, the same name in another "
                                "case, was left as it was");
  // Names given exactly are the board's own: no warning.
  heard.lines.clear();
  EXPECT_EQ(files.CopyFiles({{ansiFile_.get(), "news.ans"}}, "C:\\FILES"), CopyResult::Delivered);
  EXPECT_TRUE(heard.lines.empty());
}

// A board that looks its files up in their exact case gets them so; a file whose name differs
// only in case is another file to it, and stays.
TEST_F(HostCopyTest, NamesGivenAreTheCopiesNamesExactly) {
  dir_.Write("Files/NEWS.ANS", "old");
  EXPECT_EQ(CopyBoth("C:\\FILES", "news.ans", "news.msg"), CopyResult::Delivered);
  EXPECT_EQ(ListHostDirectory(dir_ / "Files"), "NEWS.ANS news.ans news.msg");
  EXPECT_EQ(ReadHostFile(dir_ / "Files/NEWS.ANS"), "old");
  EXPECT_EQ(ReadHostFile(dir_ / "Files/news.ans"), ReadHostFile(ansi_));
  EXPECT_EQ(ReadHostFile(dir_ / "Files/news.msg"), ReadHostFile(plain_));

  // Into the sources' own directory the named copies come beside them; a name that is the
  // source's own is the source itself.
  EXPECT_EQ(CopyBoth("C:\\WORK", "news.ans", "News.Asc"), CopyResult::Delivered);
  EXPECT_EQ(ListHostDirectory(dir_ / "Work"), "News.Ans News.Asc news.ans");
  EXPECT_EQ(ReadHostFile(dir_ / "Work/news.ans"), ReadHostFile(ansi_));
  EXPECT_EQ(CopyAnsi("C:\\WORK", "News.Ans"), CopyResult::SameFile);
}

TEST_F(HostCopyTest, EmptyDirectoryIsTheCurrentOne) {
  std::string before = files_.CurrentDirectory();
  files_.ChangeDirectory("C:\\FILES");
  CopyResult copied = CopyAnsi("");
  files_.ChangeDirectory(before);
  EXPECT_EQ(copied, CopyResult::Delivered);
  EXPECT_EQ(ReadHostFile(dir_ / "Files/News.Ans"), ReadHostFile(ansi_));
}

TEST_F(HostCopyTest, FailuresLeaveNothingBehind) {
  dir_.Write("Files/locked/News.Ans", "keep");
  chmod((dir_ / "Files/locked/News.Ans").c_str(), 0444);
  const char* const kDirectories[] = {
      "C:\\NOWHERE",         // missing directory
      "C:\\WORK\\NEWS.ANS",  // not a directory
      "E:\\FILES",           // unmapped drive
      "C:\\FILES\\LOCKED",   // read-only target
  };
  for (const char* directory : kDirectories) {
    EXPECT_EQ(CopyAnsi(directory), CopyResult::Failed) << directory;
  }
  EXPECT_EQ(ListHostDirectory(dir_ / "Work"), "News.Ans News.Asc");
  EXPECT_EQ(ListHostDirectory(dir_ / "Files"), "locked");
  EXPECT_EQ(ListHostDirectory(dir_ / "Files/locked"), "News.Ans");
  EXPECT_EQ(ReadHostFile(dir_ / "Files/locked/News.Ans"), "keep");
  EXPECT_EQ(ReadHostFile(ansi_).size(), 300003u);
}

// Both or neither: when one copy cannot be made, the other old file stays too, and no new file
// or temporary file is left beside them.
TEST_F(HostCopyTest, OneFailedCopyLeavesBothOldFiles) {
  struct Case {
    const char* name;
    const char* blocked;  // the target that is in the way
    bool asDirectory;     // a directory there, else a read-only file
  };
  const Case kCases[] = {
      {"plain target a directory", "NEWS.ASC", true},
      {"ansi target a directory", "NEWS.ANS", true},
      {"ansi target read-only", "NEWS.ANS", false},
      {"plain target read-only", "NEWS.ASC", false},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const std::string board = dir_.MakeDirectory(std::string("Board ") + c.name);
    for (const char* name : {"NEWS.ANS", "NEWS.ASC"}) {
      const std::string path = board + "/" + name;
      if (std::string(name) == c.blocked && c.asDirectory) {
        dir_.MakeDirectory(std::string("Board ") + c.name + "/" + name);
      } else {
        dir_.Write(std::string("Board ") + c.name + "/" + name, std::string("old ") + name);
        if (std::string(name) == c.blocked) chmod(path.c_str(), 0444);
      }
    }
    EXPECT_EQ(CopyBoth(board), CopyResult::Failed);
    EXPECT_EQ(ListHostDirectory(board), "NEWS.ANS NEWS.ASC");
    for (const char* name : {"NEWS.ANS", "NEWS.ASC"}) {
      if (std::string(name) == c.blocked && c.asDirectory) continue;
      EXPECT_EQ(ReadHostFile(board + "/" + name), std::string("old ") + name) << name;
    }
  }
}

// A target that refuses the rename itself (here a file that something is mounted on) after the
// other copy took its place: that one goes back, and the old file, or its absence, returns.
TEST_F(HostCopyTest, ARefusedRenamePutsTheOtherOldFileBack) {
  for (bool old_ansi : {true, false}) {
    SCOPED_TRACE(old_ansi);
    const std::string board = dir_.MakeDirectory(old_ansi ? "Board1" : "Board2");
    if (old_ansi) dir_.Write("Board1/NEWS.ANS", "old ansi");
    const std::string plain = dir_.Write(old_ansi ? "Board1/NEWS.ASC" : "Board2/NEWS.ASC", "old");
    const std::string pinned = dir_.Write("pinned", "old plain");
    if (mount(pinned.c_str(), plain.c_str(), nullptr, MS_BIND, nullptr) != 0) {
      GTEST_SKIP() << "cannot mount a file on another here";
    }
    mounts_.push_back(plain);
    EXPECT_EQ(CopyBoth(board), CopyResult::Failed);
    EXPECT_EQ(ListHostDirectory(board), old_ansi ? "NEWS.ANS NEWS.ASC" : "NEWS.ASC");
    if (old_ansi) {
      EXPECT_EQ(ReadHostFile(board + "/NEWS.ANS"), "old ansi");
    }
    EXPECT_EQ(ReadHostFile(plain), "old plain");
  }
}

TEST_F(HostCopyTest, CopyOntoAFullDiskLeavesBothOldFilesAndNoTemporaryFile) {
  if (!MountTmpfs("small", "size=400k")) GTEST_SKIP() << "cannot mount a small file system here";
  dir_.Write("small/NEWS.ANS", "old ansi");
  dir_.Write("small/NEWS.ASC", "old plain");
  // The first copy fits, the second does not.
  EXPECT_EQ(CopyBoth("C:\\SMALL"), CopyResult::Failed);
  EXPECT_EQ(ListHostDirectory(dir_ / "small"), "NEWS.ANS NEWS.ASC");
  EXPECT_EQ(ReadHostFile(dir_ / "small/NEWS.ANS"), "old ansi");
  EXPECT_EQ(ReadHostFile(dir_ / "small/NEWS.ASC"), "old plain");
}

// Before anything is written, the obstacle names the directory, or the target, and why.
TEST_F(HostCopyTest, AnObstacleIsNamedWithItsReason) {
  dir_.Write("Files/locked/News.Ans", "keep");
  chmod((dir_ / "Files/locked/News.Ans").c_str(), 0444);
  const struct {
    const char* directory;
    std::string subject, reason;
  } cases[] = {
      {"C:\\NOWHERE", dir_ / "NOWHERE", "No such file or directory"},
      {"C:\\WORK\\NEWS.ANS", dir_ / "Work/News.Ans", "Not a directory"},
      {"C:\\FILES\\LOCKED", dir_ / "Files/locked/News.Ans", "read-only file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.directory);
    const std::optional<HostCause> obstacle =
        files_.CopyObstacle(c.directory, {{"NEWS.ANS", ""}, {"NEWS.ASC", ""}});
    ASSERT_TRUE(obstacle);
    EXPECT_EQ(obstacle->subject, c.subject);
    EXPECT_EQ(obstacle->Reason(), c.reason);
  }
  EXPECT_EQ(files_.CopyObstacle("C:\\FILES", {{"NEWS.ANS", ""}}), std::nullopt);
  // A directory that takes no new file: a read-only file system, where root too is refused.
  if (!MountTmpfs("frozen", "size=64k") || !RemountReadOnly("frozen")) {
    GTEST_SKIP() << "cannot mount a file system here";
  }
  const std::optional<HostCause> frozen = files_.CopyObstacle("C:\\FROZEN", {{"NEWS.ANS", ""}});
  ASSERT_TRUE(frozen);
  EXPECT_EQ(frozen->subject, dir_ / "frozen");
  EXPECT_EQ(frozen->Reason(), "Read-only file system");
  EXPECT_EQ(CopyAnsi("C:\\FROZEN"), CopyResult::Failed);
}

TEST_F(HostCopyTest, TheSourcesOwnDirectoryHoldsThemAlready) {
  ASSERT_EQ(symlink((dir_ / "Work").c_str(), (dir_ / "Alias").c_str()), 0);
  for (const std::string& directory : {std::string("C:\\WORK"), std::string("c:/work/"),
                                       dir_ / "work/", std::string("C:\\ALIAS")}) {
    EXPECT_EQ(CopyBoth(directory), CopyResult::SameFile) << directory;
  }
  EXPECT_EQ(ListHostDirectory(dir_ / "Work"), "News.Ans News.Asc");
  EXPECT_EQ(ReadHostFile(ansi_).size(), 300003u);

  dir_.Write("Files/NEWS.ANS", "a copy is another file");
  EXPECT_EQ(CopyBoth("C:\\FILES"), CopyResult::Delivered);
}

}  // namespace
}  // namespace bbs
