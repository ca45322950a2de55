/*
 * Checks the errno table and the cause that HostError attaches, without touching a file: errors
 * are built directly from made-up paths and errno values. The number and the reason are compared
 * separately, as they may come from different errnos.
 */
#include "host/files/host_errors.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "host/run_error.h"

namespace bbs {
namespace {

// Besides the mapped values the table holds ELOOP, EBADF and 0, which have no case of their own
// and must reach the default.
TEST(ErrorCodeForErrnoTest, MapsEachHostFailureToItsNumber) {
  struct Case {
    int err;
    ErrorCode code;
  };
  const Case kCases[] = {
      {ENOENT, ErrorCode::FileNotFound},
      {ENOTDIR, ErrorCode::PathNotFound},
      {ENOSPC, ErrorCode::DiskFull},
      {EDQUOT, ErrorCode::DiskFull},
      {EFBIG, ErrorCode::DiskFull},
      {EACCES, ErrorCode::PathFileAccessError},
      {EPERM, ErrorCode::PathFileAccessError},
      {EROFS, ErrorCode::PathFileAccessError},
      {EISDIR, ErrorCode::PathFileAccessError},
      {EEXIST, ErrorCode::PathFileAccessError},
      {ETXTBSY, ErrorCode::PathFileAccessError},
      {EMFILE, ErrorCode::TooManyFiles},
      {ENFILE, ErrorCode::TooManyFiles},
      {ENAMETOOLONG, ErrorCode::BadFileName},
      {EINVAL, ErrorCode::BadFileName},
      {ENXIO, ErrorCode::DeviceUnavailable},
      {ENODEV, ErrorCode::DeviceUnavailable},
      {EIO, ErrorCode::DeviceIoError},
      {ELOOP, ErrorCode::UnexpectedError},
      {EBADF, ErrorCode::UnexpectedError},
      {0, ErrorCode::UnexpectedError},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ErrorCodeForErrno(c.err), c.code) << "errno " << c.err;
  }
}

// The number comes from one errno, the operator's reason from the cause; a relative host path is
// made whole.
TEST(HostErrorTest, CarriesTheHostPathAndTheReason) {
  // ENOTDIR picks the number, PathNotFound, while ENOENT supplies the text; were the two arguments
  // swapped, both checks would fail.
  const RunError missing = HostError("C:\\BBS\\NEWS.TXT", ENOTDIR, "/srv/bbs/NEWS.TXT", ENOENT);
  EXPECT_EQ(missing.code(), ErrorCode::PathNotFound);
  EXPECT_EQ(missing.file(), "NEWS.TXT");
  EXPECT_EQ(missing.cause().subject, "/srv/bbs/NEWS.TXT");
  EXPECT_EQ(missing.Reason(), "No such file or directory");

  // With three arguments the one errno serves twice, for the number and for the text.
  const RunError full = HostError("NEWS.ANS", ENOSPC, "/srv/bbs/NEWS.ANS");
  EXPECT_EQ(full.code(), ErrorCode::DiskFull);
  EXPECT_EQ(full.Reason(), "No space left on device");

  // The words given take the place of the system's text for EACCES, but the number still comes
  // from it.
  const RunError read_only = HostError("NEWS.ANS", EACCES, "/srv/bbs/NEWS.ANS", "read-only file");
  EXPECT_EQ(read_only.code(), ErrorCode::PathFileAccessError);
  EXPECT_EQ(read_only.Reason(), "read-only file");

  char here[4096];
  // The buffer holds nothing usable if getcwd fails, so the test must stop here.
  ASSERT_NE(getcwd(here, sizeof here), nullptr);
  // The leading "./" has to go: from /tmp the subject is /tmp/news/NEWS.TXT, not
  // /tmp/./news/NEWS.TXT.
  EXPECT_EQ(HostError("X", EIO, "./news/NEWS.TXT").cause().subject,
            std::string(here) + "/news/NEWS.TXT");
  // An error raised without a cause has no reason to tell, even though it has a number.
  EXPECT_EQ(RunError(ErrorCode::DiskFull).Reason(), "");
}

}  // namespace
}  // namespace bbs
