/*
 * Checks the errno translation row by row: a table pairs each host value with the number expected
 * for it, and one loop runs through the pairs. No file is touched.
 */
#include "textscreen/files/host_errors.h"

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
  // ELOOP, EBADF and 0 have no case in the switch and so pin its default.
  const Case kCases[] = {
      {ENOENT, FileNotFound},        {ENOTDIR, PathNotFound},
      {ENOSPC, DiskFull},            {EDQUOT, DiskFull},
      {EFBIG, DiskFull},
      {EACCES, PathFileAccessError}, {EPERM, PathFileAccessError},
      {EROFS, PathFileAccessError},  {EISDIR, PathFileAccessError},
      {EEXIST, PathFileAccessError}, {ETXTBSY, PathFileAccessError},
      {EMFILE, TooManyFiles},        {ENFILE, TooManyFiles},
      {ENAMETOOLONG, BadFileName},   {EINVAL, BadFileName},
      {ENXIO, DeviceUnavailable},    {ENODEV, DeviceUnavailable},
      {EIO, DeviceIoError},          {ELOOP, UnexpectedError},
      {EBADF, UnexpectedError},      {0, UnexpectedError},
  };
  for (const Case& c : kCases) {
    // The errno is printed because every row fails at this same line.
    EXPECT_EQ(ErrorCodeForErrno(c.err), c.code) << "errno " << c.err;
  }
}

}  // namespace
}  // namespace bbs
