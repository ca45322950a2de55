// Host failures as the programs' errors.
//
// The host reports its failures as errno values; the programs know only the numbers of their
// error tables and, for a failure on a file, the file's name as they wrote it. HostError is the
// one place where the first become the second for files: every failure of the host file system
// is raised through it, with the DOS path of the file it met and, for the operator, the host path
// and the errno. (The printer, a device with no
// file name, keeps the device numbers of its own: printer/host_printer.cc.)
#ifndef HOST_FILES_HOST_ERRORS_H_
#define HOST_FILES_HOST_ERRORS_H_

#include <string>
#include <string_view>

#include "host/run_error.h"

namespace bbs {

// The error number for an errno value. ENOENT gives FileNotFound: the callers that know a
// directory of the path is missing pass ENOTDIR instead.
ErrorCode ErrorCodeForErrno(int err);

// The error of a host failure err on the file at dos_path: the number of err and the file's name
// (DosFileName), so that a message can name the file, with host_path (the path the host was
// asked for) and err as its cause. An empty dos_path names no file.
RunError HostError(std::string_view dos_path, int err, std::string_view host_path = {});
// The same where the reason is another errno than the one that gives the number: a directory
// missing on the way is PathNotFound (ENOTDIR) because of an ENOENT.
RunError HostError(std::string_view dos_path, int err, std::string_view host_path, int reason);
// The same where no errno gives the reason: detail says it ("not a regular file").
RunError HostError(std::string_view dos_path, int err, std::string_view host_path,
                   std::string detail);

// A host path made whole for the operator: a relative one is put after the current directory.
std::string WholeHostPath(std::string_view host_path);

}  // namespace bbs

#endif  // HOST_FILES_HOST_ERRORS_H_
