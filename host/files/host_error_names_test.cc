// Every failure of the host file system carries the name of the file it met, as the program
// wrote it, whatever the file's name on the disk: the error handlers name a missing file from the
// error alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "host/files/host_errors.h"
#include "testing/host_file_system_fixture.h"

namespace bbs {
namespace {

// The error and the name a call raises; none and "" when it returns.
std::pair<std::optional<ErrorCode>, std::string> RaisedBy(const std::function<void()>& call) {
  // Just RunError is turned into a result; another exception passes through to the calling test,
  // so a failure of the wrong type cannot look like a quiet return.
  try {
    call();
  } catch (const RunError& error) {
    return {error.code(), error.file()};
  }
  return {std::nullopt, ""};
}

using HostErrorNamesTest = HostFileSystemTest;

// The expected names are upper case while the two files on the disk are lower case. A name taken
// from the disk would thus show up: C:\BBS\NEWS.ANS meets news.ans and must still give NEWS.ANS.
TEST_F(HostErrorNamesTest, EachFailingOperationNamesItsFile) {
  dir_.Write("bbs/news.ans", "yesterday");
  dir_.Write("bbs/bravik.cfg", "0;1;34\r\n");
  // Mode 0444 leaves no write bit, and the file system looks at the bits itself before it writes.
  // The refusal therefore comes for a root run too, which the kernel would let write.
  ASSERT_EQ(chmod((dir_ / "bbs/news.ans").c_str(), 0444), 0);
  ASSERT_EQ(chmod((dir_ / "bbs/bravik.cfg").c_str(), 0444), 0);
  struct Case {
    const char* what;
    // Kept as a function so that the operation runs inside RaisedBy, not while the table is built.
    std::function<void()> call;
    ErrorCode code;
    const char* name;
  };
  const Case kCases[] = {
      {"missing file", [&] { files_.OpenInput("C:\\BBS\\NEWS.TXT"); }, ErrorCode::FileNotFound,
       "NEWS.TXT"},
      {"missing file by a host path", [&] { files_.OpenInput(dir_ / "bbs/BRAVIK.CFG.OLD"); },
       ErrorCode::FileNotFound, "BRAVIK.CFG.OLD"},
      {"missing directory", [&] { files_.OpenInput("C:\\GONE\\BRAVIK.CFG"); },
       ErrorCode::PathNotFound, "BRAVIK.CFG"},
      {"unmapped drive", [&] { files_.OpenInput("E:\\NEWS.TXT"); }, ErrorCode::DeviceUnavailable,
       "NEWS.TXT"},
      {"directory to read", [&] { files_.OpenInput("C:\\BBS"); }, ErrorCode::PathFileAccessError,
       "BBS"},
      {"read-only output", [&] { files_.CreateOutput("C:\\BBS\\NEWS.ANS"); },
       ErrorCode::PathFileAccessError, "NEWS.ANS"},
      {"output without its directory", [&] { files_.CreateOutput("C:\\GONE\\NEWS.ASC"); },
       ErrorCode::PathNotFound, "NEWS.ASC"},
      {"read-only replacement", [&] { files_.ReplaceFile("C:\\BBS\\BRAVIK.CFG", "x"); },
       ErrorCode::PathFileAccessError, "BRAVIK.CFG"},
      {"directory without its parent", [&] { files_.MakeDirectory("C:\\NO\\SUCH"); },
       ErrorCode::PathNotFound, "SUCH"},
      {"directory that exists", [&] { files_.MakeDirectory("C:\\BBS"); },
       ErrorCode::PathFileAccessError, "BBS"},
      {"directory to enter", [&] { files_.ChangeDirectory("C:\\NONE"); }, ErrorCode::PathNotFound,
       "NONE"},
      {"file to delete", [&] { files_.DeleteFile("C:\\BBS\\$$$TMP.BRV"); }, ErrorCode::FileNotFound,
       "$$$TMP.BRV"},
      {"a root", [&] { files_.CreateOutput("C:\\"); }, ErrorCode::PathFileAccessError, ""},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, and the label tells which case it was.
  for (const Case& c : kCases) {
    EXPECT_EQ(RaisedBy(c.call), std::make_pair(std::optional(c.code), std::string(c.name)))
        << c.what;
  }
}

TEST_F(HostErrorNamesTest, AFailedWriteNamesTheFileWritten) {
  // The file system holds half of what is written below. Mounting may be refused to the running
  // user, which skips the test rather than failing it.
  if (!MountTmpfs("small", "size=64k")) GTEST_SKIP() << "cannot mount a small file system here";
  auto out = files_.CreateOutput("C:\\SMALL\\NEWS.ASC");
  // 128 KiB fits into the 256 KiB block of HostOutputFile, so this call just gathers the bytes.
  // The disk is found full when Close flushes them, which is why Close is the call handed to
  // RaisedBy.
  out->Write(std::string(128 * 1024, 'x'));
  EXPECT_EQ(RaisedBy([&] { out->Close(); }),
            std::make_pair(std::optional(ErrorCode::DiskFull), std::string("NEWS.ASC")));
}

TEST(HostErrorTest, CarriesTheNumberOfTheFailureAndTheNameOfTheFile) {
  const struct {
    const char* dosPath;
    int err;
    ErrorCode code;
    const char* name;
  } kCases[] = {
      {"C:\\BBS\\NEWS.TXT", ENOENT, ErrorCode::FileNotFound, "NEWS.TXT"},
      {"/SRV/BBS\\BRAVIK.CFG", ENOSPC, ErrorCode::DiskFull, "BRAVIK.CFG"},
      {"C:NEWS.ANS", EACCES, ErrorCode::PathFileAccessError, "NEWS.ANS"},
      {"C:\\BBS\\", ENOTDIR, ErrorCode::PathNotFound, "BBS"},
      {"C:\\", EISDIR, ErrorCode::PathFileAccessError, ""},
      {"", EIO, ErrorCode::DeviceIoError, ""},
  };
  for (const auto& c : kCases) {
    const RunError error = HostError(c.dosPath, c.err);
    EXPECT_EQ(error.code(), c.code) << c.dosPath;
    EXPECT_EQ(error.file(), c.name) << c.dosPath;
  }
}

}  // namespace
}  // namespace bbs
