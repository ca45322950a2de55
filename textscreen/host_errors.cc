/*
 * Sorts errno values into the programs' error numbers with a plain switch that keeps no state.
 * Several host causes share one number, so the errno cannot be told from the result.
 */
#include "textscreen/host_errors.h"

#include <cerrno>

#include "textscreen/dos_path.h"
#include "textscreen/error_codes.h"

namespace bbs {

int ErrorCodeForErrno(int err) {
  switch (err) {
    case ENOENT:
      return kFileNotFound;
    case ENOTDIR:
      return kPathNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:  // a file-size limit (ulimit -f): as full as a disk can be
      return kDiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case ETXTBSY:
      return kPathFileAccessError;
    // The first is the limit of this process, the second that of the whole system.
    case EMFILE:
    case ENFILE:
      return kTooManyFiles;
    case ENAMETOOLONG:
    case EINVAL:
      return kBadFileName;
    case ENXIO:
    case ENODEV:
      return kDeviceUnavailable;
    case EIO:
      return kDeviceIoError;
    // Values without a case, 0 among them, get this number.
    default:
      return kUnexpectedError;
  }
}

RunError HostError(std::string_view dos_path, int err) {
  return RunError(ErrorCodeForErrno(err), DosFileName(dos_path));
}

}  // namespace bbs
