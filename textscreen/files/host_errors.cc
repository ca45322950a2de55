/*
 * Turns the errno of a failed system call into an error the programs understand. A switch without
 * state picks the number, and HostError joins it to the file name cut from the DOS path, returning
 * the error for its caller to throw.
 */
#include "textscreen/files/host_errors.h"

#include <cerrno>

#include "textscreen/files/dos_path.h"
#include "textscreen/error_codes.h"

namespace bbs {

int ErrorCodeForErrno(int err) {
  switch (err) {
    case ENOENT:
      return FileNotFound;
    case ENOTDIR:
      return PathNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:  // a file-size limit (ulimit -f): as full as a disk can be
      return DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case ETXTBSY:
      return PathFileAccessError;
    case EMFILE:
    case ENFILE:
      return TooManyFiles;
    case ENAMETOOLONG:
    case EINVAL:
      return BadFileName;
    case ENXIO:
    case ENODEV:
      return DeviceUnavailable;
    case EIO:
      return DeviceIoError;
    // Zero ends up here as well, so call this only after a failure.
    default:
      return UnexpectedError;
  }
}

RunError HostError(std::string_view dos_path, int err) {
  return RunError(ErrorCodeForErrno(err), DosFileName(dos_path));
}

}  // namespace bbs
