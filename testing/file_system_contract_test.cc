// The FileSystem contract, held by the host file system (on a scratch drive C:) and by the disk in
// memory alike: the tests of the programs run on the one and the programs on the other, so a
// difference between them would let a test pass on behaviour no run has. Each case goes through
// FileSystem alone; only what it cannot set up (a read-only file, a full disk) is the disk's own.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "host/files/file_system.h"
#include "host/files/host_file_system.h"
#include "host/run_error.h"
#include "testing/error_of.h"
#include "testing/host_test_directory.h"
#include "testing/map_environment.h"
#include "testing/memory_file_system.h"
#include "text/dos_text.h"

namespace bbs {
namespace {

// Drive C: a scratch directory, no other drive mapped.
class HostDisk {
 public:
  HostDisk() { env_.Set("BRAVIK_DRIVE_C", dir_.path()); }
  ~HostDisk() {
    for (const std::string& target : mounts_) umount2(target.c_str(), MNT_DETACH);
  }
  FileSystem& files() { return files_; }

  // A file without write permission, as DOS marks a file read-only.
  void MakeReadOnly(const std::string& dos_path) { chmod(HostPathOf(dos_path).c_str(), 0444); }
  // Makes the directory dos_path (under the root of C:) a file system of its own with room for
  // 64 KiB; false where the host allows no mount.
  bool MakeSmallDisk(const std::string& dos_path) {
    files_.MakeDirectory(dos_path);
    const std::string target = HostPathOf(dos_path);
    if (mount("tmpfs", target.c_str(), "tmpfs", 0, "size=64k,mode=0755") != 0) return false;
    mounts_.push_back(target);
    return true;
  }

 private:
  // The host path of an existing file or directory, its names found regardless of case.
  std::string HostPathOf(const std::string& dos_path) const {
    std::filesystem::path host = dir_.path();
    std::string rest = dos_path.substr(3);  // after "C:\"
    while (!rest.empty()) {
      const size_t slash = rest.find('\\');
      const std::string name = rest.substr(0, slash);
      rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
      for (const auto& entry : std::filesystem::directory_iterator(host)) {
        const std::string found = entry.path().filename().string();
        if (DosUpperCase(found) == DosUpperCase(name)) {
          host /= found;
          break;
        }
      }
    }
    return host.string();
  }

  HostTestDirectory dir_;
  MapEnvironment env_;
  HostFileSystem files_{env_};
  std::vector<std::string> mounts_;
};

// Only the root of C: and the directories made exist, as on the host.
class MemoryDisk {
 public:
  MemoryDisk() { disk_.everyDirectoryExists = false; }
  FileSystem& files() { return disk_; }

  void MakeReadOnly(const std::string& dos_path) { disk_.readOnly.insert(disk_.Key(dos_path)); }
  // Every file in the directory takes 64 KiB at most.
  bool MakeSmallDisk(const std::string& dos_path) {
    disk_.MakeDirectory(dos_path);
    for (const char* name : {"NEWS.ANS", "NEWS.ASC"}) {
      disk_.room[disk_.Key(dos_path + "\\" + name)] = 64 * 1024;
    }
    return true;
  }

 private:
  MemoryFileSystem disk_;
};

template <typename Disk>
class FileSystemContractTest : public ::testing::Test {
 protected:
  FileSystem& files() { return disk_.files(); }

  // The content of the file at path through the file system; none when it is missing.
  std::optional<std::string> Content(const std::string& path) {
    std::unique_ptr<InputFile> file;
    try {
      file = files().OpenInput(path);
    } catch (const RunError& error) {
      EXPECT_EQ(error.code(), ErrorCode::FileNotFound) << path;
      return std::nullopt;
    }
    return ReadAll(*file);
  }
  static std::string ReadAll(InputFile& file) {
    std::string content;
    char buffer[3];
    while (size_t n = file.Read(buffer, sizeof buffer)) content.append(buffer, n);
    return content;
  }
  void Put(const std::string& path, const std::string& content) {
    files().ReplaceFile(path, content);
  }
  // A new file at path, written and closed, not yet in place.
  std::unique_ptr<OutputFile> Closed(const std::string& path, const std::string& content) {
    auto out = files().CreateOutput(path);
    out->Write(content);
    out->Close();
    return out;
  }
  // The same put in place.
  std::unique_ptr<WrittenFile> Written(const std::string& path, const std::string& content) {
    return files().PutInPlace(*Closed(path, content));
  }

  Disk disk_;
};

using Disks = ::testing::Types<HostDisk, MemoryDisk>;
class DiskNames {
 public:
  template <typename Disk>
  static std::string GetName(int) {
    return std::is_same_v<Disk, HostDisk> ? "Host" : "Memory";
  }
};
TYPED_TEST_SUITE(FileSystemContractTest, Disks, DiskNames);

// More than one block of the host's output buffer, so that the new bytes reach the disk before
// Close.
const std::string kLongNews(600 * 1024, 'n');

TYPED_TEST(FileSystemContractTest, TheOldFileStaysWholeUntilTheNewOneIsPutInPlace) {
  this->Put("C:\\NEWS.ANS", "yesterday");
  auto out = this->files().CreateOutput("C:\\NEWS.ANS");
  out->Write("today ");
  out->Write(kLongNews);
  EXPECT_EQ(this->Content("C:\\NEWS.ANS"), "yesterday") << "written, not closed";
  out->Close();
  EXPECT_EQ(this->Content("C:\\NEWS.ANS"), "yesterday") << "closed, not put in place";
  const std::unique_ptr<WrittenFile> written = this->files().PutInPlace(*out);
  EXPECT_EQ(this->Content("C:\\NEWS.ANS"), "today " + kLongNews);
  EXPECT_EQ(written->path(), "C:\\NEWS.ANS");

  // A name without a file has none until then.
  auto fresh = this->Closed("C:\\NEWS.ASC", "plain");
  EXPECT_EQ(this->Content("C:\\NEWS.ASC"), std::nullopt);
  this->files().PutInPlace(*fresh);
  EXPECT_EQ(this->Content("C:\\NEWS.ASC"), "plain");
}

TYPED_TEST(FileSystemContractTest, ANewFileDroppedBeforeItTakesItsPlaceLeavesTheOldOrNone) {
  this->Put("C:\\NEWS.ANS", "yesterday");
  for (bool closed : {false, true}) {
    SCOPED_TRACE(closed ? "closed" : "not closed");
    for (const char* path : {"C:\\NEWS.ANS", "C:\\NEWS.ASC"}) {
      auto out = this->files().CreateOutput(path);
      out->Write(kLongNews);
      if (closed) out->Close();
    }
    EXPECT_EQ(this->Content("C:\\NEWS.ANS"), "yesterday");
    EXPECT_EQ(this->Content("C:\\NEWS.ASC"), std::nullopt);
  }
}

TYPED_TEST(FileSystemContractTest, APairTakesItsPlacesTogether) {
  this->Put("C:\\NEWS.ANS", "old ansi");
  this->Put("C:\\NEWS.ASC", "old plain");
  auto ansi = this->Closed("C:\\NEWS.ANS", "new ansi");
  auto plain = this->Closed("C:\\NEWS.ASC", "new plain");
  EXPECT_EQ(this->Content("C:\\NEWS.ANS"), "old ansi");
  const auto written = this->files().PutInPlace({ansi.get(), plain.get()});
  EXPECT_EQ(this->Content("C:\\NEWS.ANS"), "new ansi");
  EXPECT_EQ(this->Content("C:\\NEWS.ASC"), "new plain");
  ASSERT_EQ(written.size(), 2u);
  EXPECT_EQ(written[0]->path(), "C:\\NEWS.ANS");
  EXPECT_EQ(written[1]->path(), "C:\\NEWS.ASC");
}

// The handle is what was written: a copy made from it carries those bytes, whatever took the
// name meanwhile, and a name that still holds the written file itself needs no copy.
TYPED_TEST(FileSystemContractTest, ACopyIsMadeFromTheHandleNotFromTheName) {
  FileSystem& files = this->files();
  files.MakeDirectory("C:\\WORK");
  files.MakeDirectory("C:\\BOARD");
  const auto written = this->Written("C:\\WORK\\NEWS.ANS", "the bulletin");
  EXPECT_EQ(files.CopyFiles({{written.get(), ""}}, "C:\\WORK"), CopyResult::SameFile);
  this->Put("C:\\WORK\\NEWS.ANS", "put there later");
  EXPECT_EQ(files.CopyFiles({{written.get(), ""}}, "C:\\BOARD"), CopyResult::Delivered);
  EXPECT_EQ(this->Content("C:\\BOARD\\NEWS.ANS"), "the bulletin");
  EXPECT_EQ(files.CopyFiles({{written.get(), ""}}, "C:\\WORK"), CopyResult::Delivered)
      << "another file stands at the name";
  EXPECT_EQ(this->Content("C:\\WORK\\NEWS.ANS"), "the bulletin");
}

// A new file whose bytes stand at its name already, but for its stamps (the date it was made),
// leaves the present file there, stamps and all, and its handle is that file; one that differs
// anywhere else takes its place. Copies are kept alike.
TYPED_TEST(FileSystemContractTest, AFileThatWouldChangeNothingLeavesThePresentOne) {
  FileSystem& files = this->files();
  files.MakeDirectory("C:\\BOARD");
  // "made 20260101": the date from offset 5 on.
  const auto made = [&](const std::string& path, const std::string& content) {
    auto out = files.CreateOutput(path);
    out->MarkStamp(5, 8);
    out->Write(content);
    out->Close();
    return out;
  };
  this->Put("C:\\NEWS.ANS", "made 20260101: the news");
  this->Put("C:\\NEWS.ASC", "made 20260101: the news");
  this->Put("C:\\BOARD\\NEWS.ANS", "made 20251231: the news");

  auto ansi = made("C:\\NEWS.ANS", "made 20260102: the news");
  auto plain = made("C:\\NEWS.ASC", "made 20260102: other news");
  const auto written = files.PutInPlace({ansi.get(), plain.get()});
  EXPECT_EQ(this->Content("C:\\NEWS.ANS"), "made 20260101: the news") << "the same news";
  EXPECT_EQ(this->Content("C:\\NEWS.ASC"), "made 20260102: other news");

  EXPECT_NE(files.CopyFiles({{written[0].get(), ""}, {written[1].get(), ""}}, "C:\\BOARD"),
            CopyResult::Failed);
  EXPECT_EQ(this->Content("C:\\BOARD\\NEWS.ANS"), "made 20251231: the news");
  EXPECT_EQ(this->Content("C:\\BOARD\\NEWS.ASC"), "made 20260102: other news");
  // Without stamps a differing date is a difference like any other.
  auto unstamped = this->Closed("C:\\NEWS.ANS", "made 20260103: the news");
  files.PutInPlace(*unstamped);
  EXPECT_EQ(this->Content("C:\\NEWS.ANS"), "made 20260103: the news");
}

TYPED_TEST(FileSystemContractTest, AFullDiskLeavesTheOldFile) {
  if (!this->disk_.MakeSmallDisk("C:\\BOARD")) GTEST_SKIP() << "no mount allowed here";
  this->Put("C:\\BOARD\\NEWS.ANS", "yesterday");
  {
    auto out = this->files().CreateOutput("C:\\BOARD\\NEWS.ANS");
    EXPECT_EQ(ErrorOf([&] {
                out->Write(kLongNews);
                out->Close();
              }),
              ErrorCode::DiskFull);
  }
  EXPECT_EQ(this->Content("C:\\BOARD\\NEWS.ANS"), "yesterday");
}

TYPED_TEST(FileSystemContractTest, ReadsAFileInPiecesAndAgainFromItsStart) {
  this->Put("C:\\NEWS.TXT", "Title|Date\r\nBody\r\n");
  this->Put("C:\\NEWS.TXT", "Title|Date\r\n");  // replaced whole, nothing of the longer one left
  auto file = this->files().OpenInput("c:/news.txt");
  EXPECT_EQ(file->Size(), std::optional<uint64_t>{12});  // known before it is read
  EXPECT_EQ(this->ReadAll(*file), "Title|Date\r\n");
  ASSERT_TRUE(file->Rewind());
  EXPECT_EQ(this->ReadAll(*file), "Title|Date\r\n");
  EXPECT_EQ(this->Content("C:\\NEWS.TXT"), "Title|Date\r\n");
}

TYPED_TEST(FileSystemContractTest, CopiesAreBothOrNeither) {
  FileSystem& files = this->files();
  files.MakeDirectory("C:\\WORK");
  files.MakeDirectory("C:\\BOARD");
  const auto ansi = this->Written("C:\\WORK\\NEWS.ANS", "new ansi");
  const auto plain = this->Written("C:\\WORK\\NEWS.ASC", "new plain");
  this->Put("C:\\BOARD\\NEWS.ANS", "old ansi");
  this->Put("C:\\BOARD\\NEWS.ASC", "old plain");
  const std::vector<FileCopy> both = {{ansi.get(), ""}, {plain.get(), ""}};

  this->disk_.MakeReadOnly("C:\\BOARD\\NEWS.ASC");
  EXPECT_EQ(files.CopyFiles(both, "C:\\BOARD"), CopyResult::Failed);
  EXPECT_EQ(this->Content("C:\\BOARD\\NEWS.ANS"), "old ansi");
  EXPECT_EQ(this->Content("C:\\BOARD\\NEWS.ASC"), "old plain");
  EXPECT_EQ(files.CopyFiles(both, "C:\\NOWHERE"), CopyResult::Failed);
  EXPECT_EQ(files.CopyFiles(both, "D:\\"), CopyResult::Failed);

  files.MakeDirectory("C:\\TEXT");
  EXPECT_EQ(files.CopyFiles(both, "c:\\text\\"), CopyResult::Delivered);
  EXPECT_EQ(this->Content("C:\\TEXT\\NEWS.ANS"), "new ansi");
  EXPECT_EQ(this->Content("C:\\TEXT\\NEWS.ASC"), "new plain");
  EXPECT_EQ(files.CopyFiles(both, "C:\\WORK"), CopyResult::SameFile);
  EXPECT_EQ(this->Content("C:\\WORK\\NEWS.ANS"), "new ansi");

  // Under the names a board reads: beside the sources too, when the directory is theirs.
  EXPECT_EQ(files.CopyFiles({{ansi.get(), "BULL.ANS"}, {plain.get(), "BULL.MSG"}}, "C:\\WORK"),
            CopyResult::Delivered);
  EXPECT_EQ(this->Content("C:\\WORK\\BULL.ANS"), "new ansi");
  EXPECT_EQ(this->Content("C:\\WORK\\BULL.MSG"), "new plain");
  EXPECT_EQ(this->Content("C:\\WORK\\NEWS.ASC"), "new plain");
  EXPECT_EQ(files.CopyFiles({{ansi.get(), "NEWS.ANS"}, {plain.get(), "NEWS.ASC"}}, "C:\\BOARD"),
            CopyResult::Failed)
      << "the read-only NEWS.ASC there";
  EXPECT_EQ(this->Content("C:\\BOARD\\NEWS.ANS"), "old ansi");
}

// What a check sees before any file is written: an obstacle exactly where the copies would fail.
TYPED_TEST(FileSystemContractTest, CopyObstaclesAreWhereCopiesFail) {
  FileSystem& files = this->files();
  for (const char* directory : {"C:\\WORK", "C:\\BOARD", "C:\\TEXT", "C:\\DIRS"}) {
    files.MakeDirectory(directory);
  }
  files.MakeDirectory("C:\\DIRS\\NEWS.ANS");
  this->Put("C:\\BOARD\\NEWS.ASC", "old plain");
  this->disk_.MakeReadOnly("C:\\BOARD\\NEWS.ASC");
  const auto ansi = this->Written("C:\\WORK\\NEWS.ANS", "new ansi");
  const auto plain = this->Written("C:\\WORK\\NEWS.ASC", "new plain");
  const struct {
    const char* directory;
    std::string ansiName, plainName;  // exact names, or the files' own
    bool fails;
  } cases[] = {
      {"C:\\TEXT", "", "", false},
      {"C:\\WORK", "", "", false},
      {"C:\\WORK", "news.ans", "", false},
      {"C:\\BOARD", "BULL.ANS", "BULL.MSG", false},
      {"C:\\BOARD", "", "", true},
      {"C:\\BOARD", "NEWS.ANS", "NEWS.ASC", true},
      {"C:\\DIRS", "", "", true},
      {"C:\\NOWHERE", "", "", true},
      {"D:\\", "", "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.directory) + " " + c.ansiName);
    const std::optional<HostCause> obstacle =
        files.CopyObstacle(c.directory, {{"NEWS.ANS", c.ansiName}, {"NEWS.ASC", c.plainName}});
    EXPECT_EQ(obstacle.has_value(), c.fails) << (obstacle ? obstacle->Reason() : "");
    EXPECT_EQ(files.CopyFiles({{ansi.get(), c.ansiName}, {plain.get(), c.plainName}},
                              c.directory) == CopyResult::Failed,
              c.fails);
  }
}

TYPED_TEST(FileSystemContractTest, FailuresHaveTheProgramsNumbers) {
  FileSystem& files = this->files();
  files.MakeDirectory("C:\\BBS");
  this->Put("C:\\BBS\\BRAVIK.CFG", "cfg");
  this->Put("C:\\BBS\\LOCKED.TXT", "locked");
  this->disk_.MakeReadOnly("C:\\BBS\\LOCKED.TXT");
  const struct {
    const char* what;
    std::function<void()> call;
    std::optional<ErrorCode> code;
  } cases[] = {
      {"a missing file", [&] { files.OpenInput("C:\\BBS\\NEWS.TXT"); }, ErrorCode::FileNotFound},
      {"a missing directory on the way", [&] { files.OpenInput("C:\\GONE\\NEWS.TXT"); },
       ErrorCode::PathNotFound},
      {"a drive not there", [&] { files.OpenInput("D:\\NEWS.TXT"); }, ErrorCode::DeviceUnavailable},
      {"a directory read as a file", [&] { files.OpenInput("C:\\BBS"); },
       ErrorCode::PathFileAccessError},
      {"a new file in a missing directory", [&] { files.CreateOutput("C:\\GONE\\X"); },
       ErrorCode::PathNotFound},
      {"a new file in a directory's place", [&] { files.CreateOutput("C:\\BBS"); },
       ErrorCode::PathFileAccessError},
      {"a read-only file written anew", [&] { files.CreateOutput("C:\\BBS\\LOCKED.TXT"); },
       ErrorCode::PathFileAccessError},
      {"a read-only file replaced", [&] { files.ReplaceFile("C:\\BBS\\LOCKED.TXT", "x"); },
       ErrorCode::PathFileAccessError},
      {"a directory that exists", [&] { files.MakeDirectory("C:\\BBS"); },
       ErrorCode::PathFileAccessError},
      {"a directory in a file's place", [&] { files.MakeDirectory("C:\\BBS\\BRAVIK.CFG"); },
       ErrorCode::PathFileAccessError},
      {"a directory without its parent", [&] { files.MakeDirectory("C:\\A\\B"); },
       ErrorCode::PathNotFound},
      {"into a missing directory", [&] { files.ChangeDirectory("C:\\GONE"); },
       ErrorCode::PathNotFound},
      {"deleting a missing file", [&] { files.DeleteFile("C:\\BBS\\NEWS.TXT"); },
       ErrorCode::FileNotFound},
      {"a file deleted", [&] { files.DeleteFile("C:\\BBS\\BRAVIK.CFG"); }, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ErrorOf(c.call), c.code);
  }
  EXPECT_EQ(this->Content("C:\\BBS\\LOCKED.TXT"), "locked");
  EXPECT_EQ(this->Content("C:\\BBS\\BRAVIK.CFG"), std::nullopt);
}

}  // namespace
}  // namespace bbs
