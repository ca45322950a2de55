// Host failures as the programs' error numbers.
//
// The host reports its failures as errno values; the programs know only the numbers of their
// error tables. This is the one place where the first become the second.
#ifndef TEXTSCREEN_HOST_ERRORS_H_
#define TEXTSCREEN_HOST_ERRORS_H_

namespace bbs {

// The error number for an errno value. ENOENT gives kFileNotFound: the callers that know a
// directory of the path is missing say kPathNotFound themselves.
int ErrorCodeForErrno(int err);

// Raises RunError with ErrorCodeForErrno(err).
[[noreturn]] void RaiseForErrno(int err);

}  // namespace bbs

#endif  // TEXTSCREEN_HOST_ERRORS_H_
