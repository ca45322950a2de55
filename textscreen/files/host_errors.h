// Host failures as the programs' errors.
//
// The host reports its failures as errno values; the programs know only the numbers of their
// error tables and, for a failure on a file, the file's name as they wrote it. HostError is the
// one place where the first become the second for files: every failure of the host file system
// is raised through it, with the DOS path of the file it met. (The printer, a device with no
// file name, keeps the device numbers of its own: printer/host_printer.cc.)
#ifndef TEXTSCREEN_FILES_HOST_ERRORS_H_
#define TEXTSCREEN_FILES_HOST_ERRORS_H_

#include <string_view>

#include "textscreen/error_codes.h"

namespace bbs {

// The error number for an errno value. ENOENT gives FileNotFound: the callers that know a
// directory of the path is missing pass ENOTDIR instead.
int ErrorCodeForErrno(int err);

// The error of a host failure err on the file at dos_path: the number of err and the file's name
// (DosFileName), so that a message can name the file. An empty dos_path names no file.
RunError HostError(std::string_view dos_path, int err);

}  // namespace bbs

#endif  // TEXTSCREEN_FILES_HOST_ERRORS_H_
