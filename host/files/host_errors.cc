/*
 * Builds the error for a host failure from two separate parts: what the program sees (a number
 * from ErrorCodeForErrno and the name from DosFileName) and a cause for the operator, whose path
 * goes through WholeHostPath. The HostError overloads differ in the reason they store: the same
 * errno, another errno, or words.
 */
#include "host/files/host_errors.h"

#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "host/files/dos_path.h"
#include "host/run_error.h"

namespace bbs {

ErrorCode ErrorCodeForErrno(int err) {
  switch (err) {
    case ENOENT:
      return ErrorCode::FileNotFound;
    case ENOTDIR:
      return ErrorCode::PathNotFound;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:  // a file-size limit (ulimit -f): as full as a disk can be
      return ErrorCode::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case EEXIST:
    case ETXTBSY:
      return ErrorCode::PathFileAccessError;
    case EMFILE:
    case ENFILE:
      return ErrorCode::TooManyFiles;
    case ENAMETOOLONG:
    case EINVAL:
      return ErrorCode::BadFileName;
    case ENXIO:
    case ENODEV:
      return ErrorCode::DeviceUnavailable;
    case EIO:
      return ErrorCode::DeviceIoError;
    // Zero lands here too, so an errno that was never set still gives an error number.
    default:
      return ErrorCode::UnexpectedError;
  }
}

std::string WholeHostPath(std::string_view host_path) {
  // An empty path stays empty; put after the current directory it would name a directory nobody
  // asked for.
  if (host_path.empty() || host_path.front() == '/') return std::string(host_path);
  std::string whole;
  std::vector<char> buffer(4096);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    // ERANGE means just that the buffer is too small, and it doubles from 4096 to 8192 and on.
    // After another failure the relative path is returned as given.
    if (errno != ERANGE) return std::string(host_path);
    buffer.resize(buffer.size() * 2);
  }
  whole = buffer.data();
  while (host_path.starts_with("./")) host_path.remove_prefix(2);
  if (host_path == ".") return whole;
  // In the root directory whole is "/" already, and a second slash would give "//news".
  if (whole.back() != '/') whole += '/';
  return whole.append(host_path);
}

RunError HostError(std::string_view dos_path, int err, std::string_view host_path) {
  return HostError(dos_path, err, host_path, err);
}

RunError HostError(std::string_view dos_path, int err, std::string_view host_path, int reason) {
  return RunError(ErrorCodeForErrno(err), DosFileName(dos_path),
                  HostCause{WholeHostPath(host_path), reason, {}});
}

RunError HostError(std::string_view dos_path, int err, std::string_view host_path,
                   std::string detail) {
  return RunError(ErrorCodeForErrno(err), DosFileName(dos_path),
                  HostCause{WholeHostPath(host_path), 0, std::move(detail)});
}

}  // namespace bbs
