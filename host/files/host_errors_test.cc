#include "host/files/host_errors.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "text/error_codes.h"

namespace bbs {
namespace {

TEST(ErrorCodeForErrnoTest, MapsEachHostFailureToItsNumber) {
  struct Case {
    int err;
    int code;
  };
  const Case kCases[] = {
      {ENOENT, FileNotFound},
      {ENOTDIR, PathNotFound},
      {ENOSPC, DiskFull},
      {EDQUOT, DiskFull},
      {EFBIG, DiskFull},
      {EACCES, PathFileAccessError},
      {EPERM, PathFileAccessError},
      {EROFS, PathFileAccessError},
      {EISDIR, PathFileAccessError},
      {EEXIST, PathFileAccessError},
      {ETXTBSY, PathFileAccessError},
      {EMFILE, TooManyFiles},
      {ENFILE, TooManyFiles},
      {ENAMETOOLONG, BadFileName},
      {EINVAL, BadFileName},
      {ENXIO, DeviceUnavailable},
      {ENODEV, DeviceUnavailable},
      {EIO, DeviceIoError},
      {ELOOP, UnexpectedError},
      {EBADF, UnexpectedError},
      {0, UnexpectedError},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ErrorCodeForErrno(c.err), c.code) << "errno " << c.err;
  }
}

// The number comes from one errno, the operator's reason from the cause; a relative host path is
// made whole.
TEST(HostErrorTest, CarriesTheHostPathAndTheReason) {
  const RunError missing = HostError("C:\\BBS\\NEWS.TXT", ENOTDIR, "/srv/bbs/NEWS.TXT", ENOENT);
  EXPECT_EQ(missing.code(), PathNotFound);
  EXPECT_EQ(missing.file(), "NEWS.TXT");
  EXPECT_EQ(missing.cause().subject, "/srv/bbs/NEWS.TXT");
  EXPECT_EQ(missing.Reason(), "No such file or directory");

  const RunError full = HostError("NEWS.ANS", ENOSPC, "/srv/bbs/NEWS.ANS");
  EXPECT_EQ(full.code(), DiskFull);
  EXPECT_EQ(full.Reason(), "No space left on device");

  const RunError read_only = HostError("NEWS.ANS", EACCES, "/srv/bbs/NEWS.ANS", "read-only file");
  EXPECT_EQ(read_only.code(), PathFileAccessError);
  EXPECT_EQ(read_only.Reason(), "read-only file");

  char here[4096];
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  EXPECT_EQ(HostError("X", EIO, "./news/NEWS.TXT").cause().subject,
            std::string(here) + "/news/NEWS.TXT");
  EXPECT_EQ(RunError(DiskFull).Reason(), "");
}

}  // namespace
}  // namespace bbs
