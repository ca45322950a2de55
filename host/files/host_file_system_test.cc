#include "host/files/host_file_system.h"

#include <errno.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/files/early_writeback.h"
#include "host/files/host_file_handles.h"
#include "host/files/replace_by_rename.h"
#include "host/files/room_ahead.h"
#include "host/files/temporary_files.h"
#include "testing/host_file_system_fixture.h"
#include "testing/other_user.h"

namespace bbs {
namespace {

// Everything an open file gives, read in small pieces.
std::string ReadAll(InputFile& file) {
  std::string content;
  char buffer[5];
  while (size_t n = file.Read(buffer, sizeof buffer)) content.append(buffer, n);
  return content;
}

TEST_F(HostFileSystemTest, ReadsAFileFoundRegardlessOfCase) {
  dir_.Write("Bbs/bravik.cfg", "0;1;34\r\n");
  EXPECT_EQ(ReadAll(*files_.OpenInput("C:\\BBS\\BRAVIK.CFG")), "0;1;34\r\n");
  EXPECT_EQ(ReadAll(*files_.OpenInput(dir_ / "bbs/BRAVIK.CFG", InputKind::SettingsFile)),
            "0;1;34\r\n");
}

TEST_F(HostFileSystemTest, OpenInputFailures) {
  dir_.Write("Bbs/NEWS.TXT", "x");
  ASSERT_EQ(symlink((dir_ / "Bbs/NEWS.TXT").c_str(), (dir_ / "Bbs/LINK.TXT").c_str()), 0);
  ASSERT_EQ(symlink((dir_ / "gone").c_str(), (dir_ / "Bbs/OLD").c_str()), 0);
  env_.Set("BRAVIK_DRIVE_G", dir_ / "gone");
  // A FIFO without a writer and endless devices: a settings file is never waited on.
  ASSERT_EQ(mkfifo((dir_ / "Bbs/FIFO.CFG").c_str(), 0666), 0);
  ASSERT_EQ(symlink("/dev/zero", (dir_ / "Bbs/ZERO.CFG").c_str()), 0);
  ASSERT_EQ(symlink((dir_ / "Bbs/FIFO.CFG").c_str(), (dir_ / "Bbs/TOFIFO.CFG").c_str()), 0);
  constexpr InputKind kAny = InputKind::AnyFile;
  constexpr InputKind kSettings = InputKind::SettingsFile;
  constexpr InputKind kOwn = InputKind::OwnFile;
  struct Case {
    const char* path;
    InputKind kind;
    std::optional<ErrorCode> code;
  };
  const Case kCases[] = {
      {"C:\\BBS\\MISSING.TXT", kAny, ErrorCode::FileNotFound},
      {"C:\\NOWHERE\\NEWS.TXT", kAny, ErrorCode::PathNotFound},
      {"C:\\BBS\\NEWS.TXT\\X", kAny,
       ErrorCode::PathNotFound},                          // a file where a directory should be
      {"C:\\BBS", kAny, ErrorCode::PathFileAccessError},  // a directory is not a file to read
      {"C:", kAny, ErrorCode::PathFileAccessError},
      {"E:\\NEWS.TXT", kAny, ErrorCode::DeviceUnavailable},
      {"G:\\NEWS.TXT", kAny, ErrorCode::PathNotFound},            // the drive's directory is gone
      {"C:\\BBS\\OLD\\NEWS.TXT", kAny, ErrorCode::PathNotFound},  // through a link to nowhere
      {"C:\\BBS\\LINK.TXT", kOwn, ErrorCode::PathFileAccessError},
      {"C:\\BBS\\LINK.TXT", kAny, std::nullopt},
      {"C:\\BBS\\LINK.TXT", kSettings, std::nullopt},
      {"C:\\BBS\\MISSING.CFG", kSettings, ErrorCode::FileNotFound},
      {"C:\\BBS", kSettings, ErrorCode::PathFileAccessError},
      {"C:\\BBS\\FIFO.CFG", kSettings, ErrorCode::PathFileAccessError},
      {"C:\\BBS\\TOFIFO.CFG", kSettings, ErrorCode::PathFileAccessError},
      {"C:\\BBS\\ZERO.CFG", kSettings, ErrorCode::PathFileAccessError},
      {"/dev/null", kSettings, ErrorCode::PathFileAccessError},
      // A device is no news text either; a FIFO is (the sysop's pipeline).
      {"/dev/null", kAny, ErrorCode::PathFileAccessError},
      {"C:\\BBS\\ZERO.CFG", kAny, ErrorCode::PathFileAccessError},
      {"C:\\BBS\\FIFO.CFG", kOwn, ErrorCode::PathFileAccessError},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ErrorOf([&] { files_.OpenInput(c.path, c.kind); }), c.code) << c.path;
  }
}

// A link that another user planted at a file the program reads is refused, whatever its kind;
// the user's own link and one to that user's own file are followed.
TEST_F(HostFileSystemTest, APlantedLinkIsRefused) {
  if (!CanBecomeAnotherUser()) GTEST_SKIP() << "only root can give a link to another user";
  const std::string secret = dir_.Write("root-only", "line 7 of the secret\r\n");
  ASSERT_EQ(chmod(secret.c_str(), 0600), 0);
  const std::string theirs = dir_.Write("theirs", "0;1;34\r\n");
  ASSERT_EQ(chown(theirs.c_str(), kOtherUser, kOtherGroup), 0);
  const auto link = [&](const std::string& target, const std::string& name, uid_t owner) {
    ASSERT_EQ(symlink(target.c_str(), (dir_ / name).c_str()), 0);
    ASSERT_EQ(lchown((dir_ / name).c_str(), owner, owner), 0);
  };
  link(secret, "NEWS.TXT", kOtherUser);
  link(secret, "BRAVIK.CFG", kOtherUser);
  link(theirs, "THEIRS.CFG", kOtherUser);
  link(secret, "MINE.CFG", geteuid());
  for (InputKind kind : {InputKind::AnyFile, InputKind::SettingsFile}) {
    EXPECT_EQ(ErrorOf([&] { files_.OpenInput("C:\\NEWS.TXT", kind); }),
              ErrorCode::PathFileAccessError);
    EXPECT_EQ(ErrorOf([&] { files_.OpenInput("C:\\BRAVIK.CFG", kind); }),
              ErrorCode::PathFileAccessError);
    EXPECT_EQ(ReadAll(*files_.OpenInput("C:\\THEIRS.CFG", kind)), "0;1;34\r\n");
    EXPECT_EQ(ReadAll(*files_.OpenInput("C:\\MINE.CFG", kind)), "line 7 of the secret\r\n");
  }
}

TEST_F(HostFileSystemTest, CreateOutputReplacesTheFileOfThatNameWhenPutInPlace) {
  dir_.Write("news.ans", "old content that is longer");
  auto out = files_.CreateOutput("C:\\NEWS.ANS");
  out->Write("new");
  out->Close();
  EXPECT_EQ(ReadHostFile(dir_ / "news.ans"), "old content that is longer")
      << "closed, not put in place";
  files_.PutInPlace(*out);
  EXPECT_EQ(ListHostDirectory(dir_.path()), "news.ans");
  EXPECT_EQ(ReadHostFile(dir_ / "news.ans"), "new");
}

// The disk is told to write a new file every few megabytes while it is written: what is
// committed is every piece in order, those gathered into blocks and those that went straight out.
TEST_F(HostFileSystemTest, OutputOfManyWritebackStepsLandsWhole) {
  auto out = files_.CreateOutput("C:\\NEWS.ANS");
  std::string expected;
  for (size_t i = 0; expected.size() < 2 * EarlyWriteback::kStep + 999; ++i) {
    const size_t size = i % 3 == 0 ? HostOutputFile::kBlockSize + i : 1000 + i;
    const std::string piece(size, static_cast<char>('a' + i % 26));
    out->Write(piece);
    expected += piece;
  }
  out->Close();
  files_.PutInPlace(*out);
  EXPECT_TRUE(ReadHostFile(dir_ / "NEWS.ANS") == expected);
}

// The disk's room for a file that grew to some megabytes is taken a step ahead of its writes, and
// what was taken past its end is given back when it is closed: the finished file holds the blocks
// of its bytes alone.
TEST_F(HostFileSystemTest, RoomTakenAheadOfTheWritesIsGivenBackAtClose) {
  const auto blocks_of_new_file = [this] {
    for (const auto& entry : std::filesystem::directory_iterator(dir_.path())) {
      if (entry.path().filename().string().starts_with(".~NEWS.ANS")) {
        struct stat info;
        if (stat(entry.path().c_str(), &info) == 0) {
          return static_cast<long long>(info.st_blocks) * 512;
        }
      }
    }
    return -1LL;
  };
  auto out = files_.CreateOutput("C:\\NEWS.ANS");
  std::string expected;
  // Written in pieces larger than the gathering block, so that each goes out at once.
  while (expected.size() < RoomAhead::kStep + 1) {
    const std::string piece(HostOutputFile::kBlockSize + 1,
                            static_cast<char>('a' + expected.size() % 26));
    out->Write(piece);
    expected += piece;
  }
  EXPECT_GE(blocks_of_new_file(), static_cast<long long>(expected.size() + RoomAhead::kStep / 2));
  out->Close();
  EXPECT_LE(blocks_of_new_file(), static_cast<long long>(expected.size() + 8192));
  files_.PutInPlace(*out);
  EXPECT_TRUE(ReadHostFile(dir_ / "NEWS.ANS") == expected);
}

// A run that stops on an error drops its new files: the previous bulletin stays as it was, or
// absent, and no temporary file is left beside it.
TEST_F(HostFileSystemTest, OutputDroppedBeforeItTakesItsPlaceLeavesThePreviousFile) {
  dir_.Write("NEWS.ANS", "yesterday");
  std::string big(HostOutputFile::kBlockSize * 2 + 17, 'x');
  for (bool closed : {false, true}) {
    auto ansi = files_.CreateOutput("C:\\NEWS.ANS");
    auto plain = files_.CreateOutput("C:\\NEWS.ASC");
    for (auto* out : {ansi.get(), plain.get()}) {
      out->Write("head ");
      out->Write(big);
      if (closed) out->Close();
    }
    ansi.reset();
    plain.reset();
    EXPECT_EQ(ListHostDirectory(dir_.path()), "NEWS.ANS") << closed;
    EXPECT_EQ(ReadHostFile(dir_ / "NEWS.ANS"), "yesterday") << closed;
  }
}

TEST_F(HostFileSystemTest, OutputGathersWrites) {
  std::string big(HostOutputFile::kBlockSize * 2 + 17, 'x');
  auto out = files_.CreateOutput("C:\\NEWS.ASC");
  out->Write("head ");
  out->Write(big);
  out->Write(" tail");
  out->Close();
  files_.PutInPlace(*out);
  EXPECT_EQ(ReadHostFile(dir_ / "NEWS.ASC"), "head " + big + " tail");
}

// A link, FIFO or device at the name is replaced by a regular file; what it points at stays.
TEST_F(HostFileSystemTest, CreateOutputReplacesALinkFifoOrDevice) {
  const std::string outside = dir_.Write("outside/secret", "not the bulletin");
  chmod(outside.c_str(), 0600);
  ASSERT_EQ(symlink(outside.c_str(), (dir_ / "NEWS.ANS").c_str()), 0);
  ASSERT_EQ(mkfifo((dir_ / "NEWS.ASC").c_str(), 0666), 0);
  // A reader keeps the FIFO from blocking a writer that would open it.
  int reader = open((dir_ / "NEWS.ASC").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  std::vector<std::string> names = {"NEWS.ANS", "NEWS.ASC"};
  if (mknod((dir_ / "NEWS.DEV").c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) {
    names.push_back("NEWS.DEV");  // the null device, where root may make one
  }
  for (const std::string& name : names) {
    auto out = files_.CreateOutput("C:\\" + name);
    out->Write("new " + name);
    out->Close();
    files_.PutInPlace(*out);
    struct stat info;
    ASSERT_EQ(lstat((dir_ / name).c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode)) << name;
    EXPECT_EQ(ReadHostFile(dir_ / name), "new " + name);
  }
  close(reader);
  EXPECT_EQ(ReadHostFile(outside), "not the bulletin");
}

// What keeps a new file from the name stops CreateOutput itself, before anything is written.
TEST_F(HostFileSystemTest, CreateOutputFailures) {
  dir_.MakeDirectory("Dir");
  dir_.Write("LOCKED.ANS", "keep");
  chmod((dir_ / "LOCKED.ANS").c_str(), 0444);
  struct Case {
    const char* path;
    ErrorCode code;
  };
  const Case kCases[] = {
      {"C:\\NOWHERE\\NEWS.ANS", ErrorCode::PathNotFound},
      {"C:\\DIR", ErrorCode::PathFileAccessError},
      {"C:\\LOCKED.ANS", ErrorCode::PathFileAccessError},
      {"C:", ErrorCode::PathFileAccessError},
      {"E:\\NEWS.ANS", ErrorCode::DeviceUnavailable},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ErrorOf([&] { files_.CreateOutput(c.path); }), c.code) << c.path;
  }
  EXPECT_EQ(ReadHostFile(dir_ / "LOCKED.ANS"), "keep");
  EXPECT_EQ(ListHostDirectory(dir_.path()), "Dir LOCKED.ANS");
}

TEST_F(HostFileSystemTest, FullDiskRaisesDiskFull) {
  if (!MountTmpfs("small", "size=64k")) GTEST_SKIP() << "cannot mount a small file system here";
  dir_.Write("small/NEWS.ANS", "yesterday");
  // Small writes surface the failure when the block goes out at Close.
  auto small = files_.CreateOutput("C:\\SMALL\\NEWS.ANS");
  small->Write(std::string(128 * 1024, 'x'));
  EXPECT_EQ(ErrorOf([&] { small->Close(); }), ErrorCode::DiskFull);
  small.reset();
  // A write larger than the block fails at once.
  auto large = files_.CreateOutput("C:\\SMALL\\NEWS.ANS");
  EXPECT_EQ(ErrorOf([&] { large->Write(std::string(HostOutputFile::kBlockSize + 1, 'x')); }),
            ErrorCode::DiskFull);
  large.reset();
  EXPECT_EQ(ListHostDirectory(dir_ / "small"), "NEWS.ANS");
  EXPECT_EQ(ReadHostFile(dir_ / "small/NEWS.ANS"), "yesterday");
}

// The new file is registered while it exists, so that a program ended by a signal removes it.
TEST_F(HostFileSystemTest, NewFilesAreRegisteredAsTemporaryUntilPutInPlace) {
  auto replaced = files_.CreateOutput("C:\\NEWS.ANS");
  replaced->Write("kept");
  replaced->Close();
  files_.PutInPlace(*replaced);
  auto pending = files_.CreateOutput("C:\\NEWS.ASC");
  pending->Write("new");
  pending->Close();
  EXPECT_EQ(ListHostDirectory(dir_.path()).find(".~NEWS.ASC."), 0u);
  RemoveTemporaryFiles();
  EXPECT_EQ(ListHostDirectory(dir_.path()), "NEWS.ANS");
  EXPECT_EQ(ReadHostFile(dir_ / "NEWS.ANS"), "kept");
}

// The new BRAVIK.CFG or scratch file is registered while it is written: an early end of the
// program at that moment removes it, and the old file stays.
TEST_F(HostFileSystemTest, ReplaceByRenameRegistersItsTemporaryFile) {
  dir_.Write("BRAVIK.CFG", "old\r\n");
  int err = ReplaceByRename(dir_.path(), "BRAVIK.CFG", [](int fd) {
    if (int failed = WriteAllToFd(fd, "new\r\n")) return failed;
    RemoveTemporaryFiles();  // as a fatal signal's handler does
    return 0;
  });
  EXPECT_EQ(err, ENOENT) << "nothing left to rename";
  EXPECT_EQ(ListHostDirectory(dir_.path()), "BRAVIK.CFG");
  EXPECT_EQ(ReadHostFile(dir_ / "BRAVIK.CFG"), "old\r\n");
}

TEST_F(HostFileSystemTest, AReplacementFileIsRegisteredWhileItExists) {
  ReplacementFile file(dir_.path(), "BRAVIK.CFG");
  ASSERT_EQ(file.Create(), 0);
  EXPECT_NE(ListHostDirectory(dir_.path()), "");
  RemoveTemporaryFiles();
  EXPECT_EQ(ListHostDirectory(dir_.path()), "");
}

TEST_F(HostFileSystemTest, ReplaceFileWritesTheWholeContent) {
  dir_.Write("bravik.cfg", "old\r\n");
  chmod((dir_ / "bravik.cfg").c_str(), 0640);
  files_.ReplaceFile("C:\\BRAVIK.CFG", "new\r\n");
  EXPECT_EQ(ListHostDirectory(dir_.path()), "bravik.cfg") << "no temporary file left over";
  EXPECT_EQ(ReadHostFile(dir_ / "bravik.cfg"), "new\r\n");
  struct stat info;
  ASSERT_EQ(stat((dir_ / "bravik.cfg").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);

  files_.ReplaceFile("C:\\NEW.CFG", "x");
  EXPECT_EQ(ReadHostFile(dir_ / "NEW.CFG"), "x");
}

TEST_F(HostFileSystemTest, ReplaceFileReplacesALinkInsteadOfFollowingIt) {
  dir_.Write("target", "elsewhere");
  ASSERT_EQ(symlink((dir_ / "target").c_str(), (dir_ / "$$$TMP.BRV").c_str()), 0);
  files_.ReplaceFile("C:\\$$$TMP.BRV", "C:\\BBS\r\n");
  EXPECT_EQ(ReadHostFile(dir_ / "target"), "elsewhere");
  EXPECT_EQ(ReadHostFile(dir_ / "$$$TMP.BRV"), "C:\\BBS\r\n");
}

TEST_F(HostFileSystemTest, ReplaceFileFailuresLeaveTheOldFileWhole) {
  dir_.Write("LOCKED.CFG", "keep");
  chmod((dir_ / "LOCKED.CFG").c_str(), 0444);
  EXPECT_EQ(ErrorOf([&] { files_.ReplaceFile("C:\\LOCKED.CFG", "new"); }),
            ErrorCode::PathFileAccessError);
  EXPECT_EQ(ReadHostFile(dir_ / "LOCKED.CFG"), "keep");
  EXPECT_EQ(ErrorOf([&] { files_.ReplaceFile("C:\\NOWHERE\\B.CFG", "x"); }),
            ErrorCode::PathNotFound);
  EXPECT_EQ(ErrorOf([&] { files_.ReplaceFile("E:\\B.CFG", "x"); }), ErrorCode::DeviceUnavailable);
}

TEST_F(HostFileSystemTest, ReplaceFileOntoAFullDisk) {
  if (!MountTmpfs("small", "size=64k")) GTEST_SKIP() << "cannot mount a small file system here";
  dir_.Write("small/BRAVIK.CFG", "old\r\n");
  EXPECT_EQ(
      ErrorOf([&] { files_.ReplaceFile("C:\\SMALL\\BRAVIK.CFG", std::string(1 << 20, 'x')); }),
      ErrorCode::DiskFull);
  EXPECT_EQ(ReadHostFile(dir_ / "small/BRAVIK.CFG"), "old\r\n");
  EXPECT_EQ(ListHostDirectory(dir_ / "small"), "BRAVIK.CFG");
}

TEST_F(HostFileSystemTest, ReadOnlyFileSystemRefusesWrites) {
  if (!MountTmpfs("ro", "size=64k")) GTEST_SKIP() << "cannot mount a small file system here";
  dir_.Write("ro/BRAVIK.CFG", "old\r\n");
  if (!RemountReadOnly("ro")) GTEST_SKIP() << "cannot remount read-only";
  EXPECT_EQ(ErrorOf([&] { files_.ReplaceFile("C:\\RO\\BRAVIK.CFG", "new"); }),
            ErrorCode::PathFileAccessError);
  EXPECT_EQ(ErrorOf([&] { files_.CreateOutput("C:\\RO\\NEWS.ANS"); }),
            ErrorCode::PathFileAccessError);
  EXPECT_EQ(ReadHostFile(dir_ / "ro/BRAVIK.CFG"), "old\r\n");
}

}  // namespace
}  // namespace bbs
