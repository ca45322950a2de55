/*
 * Holds the errno switch to a table of expected numbers, calling it directly so that no real host
 * failure has to be provoked. The loop goes on after a mismatch, so one run reports all the wrong
 * rows.
 */
#include "textscreen/host_errors.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "textscreen/error_codes.h"

namespace bbs {
namespace {

TEST(ErrorCodeForErrnoTest, MapsEachHostFailureToItsNumber) {
  struct Case {
    int err;
    int code;
  };
  // Values that share a number have a row each, since each is a separate case label that could be
  // lost alone.
  const Case kCases[] = {
      {ENOENT, kFileNotFound},        {ENOTDIR, kPathNotFound},
      {ENOSPC, kDiskFull},            {EDQUOT, kDiskFull},
      {EFBIG, kDiskFull},
      {EACCES, kPathFileAccessError}, {EPERM, kPathFileAccessError},
      {EROFS, kPathFileAccessError},  {EISDIR, kPathFileAccessError},
      {EEXIST, kPathFileAccessError}, {ETXTBSY, kPathFileAccessError},
      {EMFILE, kTooManyFiles},        {ENFILE, kTooManyFiles},
      {ENAMETOOLONG, kBadFileName},   {EINVAL, kBadFileName},
      {ENXIO, kDeviceUnavailable},    {ENODEV, kDeviceUnavailable},
      {EIO, kDeviceIoError},          {ELOOP, kUnexpectedError},
      {EBADF, kUnexpectedError},      {0, kUnexpectedError},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(ErrorCodeForErrno(c.err), c.code) << "errno " << c.err;
  }
}

}  // namespace
}  // namespace bbs
