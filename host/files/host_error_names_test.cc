// Every failure of the host file system carries the name of the file it met, as the program
// wrote it, whatever the file's name on the disk: the error handlers name a missing file from the
// error alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <functional>
#include <string>
#include <utility>

#include "host/files/host_errors.h"
#include "testing/host_file_system_fixture.h"

namespace bbs {
namespace {

// The number and the name a call raises; (0, "") when it returns.
std::pair<int, std::string> RaisedBy(const std::function<void()>& call) {
  try {
    call();
  } catch (const RunError& error) {
    return {error.code(), error.file()};
  }
  return {0, ""};
}

using HostErrorNamesTest = HostFileSystemTest;

TEST_F(HostErrorNamesTest, EachFailingOperationNamesItsFile) {
  dir_.Write("bbs/news.ans", "yesterday");
  dir_.Write("bbs/bravik.cfg", "0;1;34\r\n");
  ASSERT_EQ(chmod((dir_ / "bbs/news.ans").c_str(), 0444), 0);
  ASSERT_EQ(chmod((dir_ / "bbs/bravik.cfg").c_str(), 0444), 0);
  struct Case {
    const char* what;
    std::function<void()> call;
    int code;
    const char* name;
  };
  const Case kCases[] = {
      {"missing file", [&] { files_.OpenInput("C:\\BBS\\NEWS.TXT"); }, FileNotFound, "NEWS.TXT"},
      {"missing file by a host path", [&] { files_.OpenInput(dir_ / "bbs/BRAVIK.CFG.OLD"); },
       FileNotFound, "BRAVIK.CFG.OLD"},
      {"missing directory", [&] { files_.OpenInput("C:\\GONE\\BRAVIK.CFG"); }, PathNotFound,
       "BRAVIK.CFG"},
      {"unmapped drive", [&] { files_.OpenInput("E:\\NEWS.TXT"); }, DeviceUnavailable, "NEWS.TXT"},
      {"directory to read", [&] { files_.OpenInput("C:\\BBS"); }, PathFileAccessError, "BBS"},
      {"read-only output", [&] { files_.CreateOutput("C:\\BBS\\NEWS.ANS"); }, PathFileAccessError,
       "NEWS.ANS"},
      {"output without its directory", [&] { files_.CreateOutput("C:\\GONE\\NEWS.ASC"); },
       PathNotFound, "NEWS.ASC"},
      {"read-only replacement", [&] { files_.ReplaceFile("C:\\BBS\\BRAVIK.CFG", "x"); },
       PathFileAccessError, "BRAVIK.CFG"},
      {"directory without its parent", [&] { files_.MakeDirectory("C:\\NO\\SUCH"); }, PathNotFound,
       "SUCH"},
      {"directory that exists", [&] { files_.MakeDirectory("C:\\BBS"); }, PathFileAccessError,
       "BBS"},
      {"directory to enter", [&] { files_.ChangeDirectory("C:\\NONE"); }, PathNotFound, "NONE"},
      {"file to delete", [&] { files_.DeleteFile("C:\\BBS\\$$$TMP.BRV"); }, FileNotFound,
       "$$$TMP.BRV"},
      {"a root", [&] { files_.CreateOutput("C:\\"); }, PathFileAccessError, ""},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(RaisedBy(c.call), std::make_pair(c.code, std::string(c.name))) << c.what;
  }
}

TEST_F(HostErrorNamesTest, AFailedWriteNamesTheFileWritten) {
  if (!MountTmpfs("small", "size=64k")) GTEST_SKIP() << "cannot mount a small file system here";
  auto out = files_.CreateOutput("C:\\SMALL\\NEWS.ASC");
  out->Write(std::string(128 * 1024, 'x'));
  EXPECT_EQ(RaisedBy([&] { out->Close(); }),
            std::make_pair(int{DiskFull}, std::string("NEWS.ASC")));
}

TEST(HostErrorTest, CarriesTheNumberOfTheFailureAndTheNameOfTheFile) {
  const struct {
    const char* dosPath;
    int err;
    int code;
    const char* name;
  } kCases[] = {
      {"C:\\BBS\\NEWS.TXT", ENOENT, FileNotFound, "NEWS.TXT"},
      {"/SRV/BBS\\BRAVIK.CFG", ENOSPC, DiskFull, "BRAVIK.CFG"},
      {"C:NEWS.ANS", EACCES, PathFileAccessError, "NEWS.ANS"},
      {"C:\\BBS\\", ENOTDIR, PathNotFound, "BBS"},
      {"C:\\", EISDIR, PathFileAccessError, ""},
      {"", EIO, DeviceIoError, ""},
  };
  for (const auto& c : kCases) {
    const RunError error = HostError(c.dosPath, c.err);
    EXPECT_EQ(error.code(), c.code) << c.dosPath;
    EXPECT_EQ(error.file(), c.name) << c.dosPath;
  }
}

}  // namespace
}  // namespace bbs
