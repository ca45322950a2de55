// Temporary files that must not outlive the program.
//
// New bulletin files, their copies and a new BRAVIK.CFG are written beside their targets under
// temporary names and renamed into place when whole. Each such file is registered here while it
// exists, so that whatever ends the program early (an error stop, or a signal caught by the
// program) can remove it: a board directory never collects stray ".~...tmp" files.
#ifndef HOST_FILES_TEMPORARY_FILES_H_
#define HOST_FILES_TEMPORARY_FILES_H_

#include <string>

namespace bbs {

// Remembers a host path to remove if the program ends before ForgetTemporaryFile. At most
// kMaxTemporaryFiles are held at once; a path beyond that, or longer than kMaxTemporaryPath
// bytes, is not remembered (its creator still removes it on its own error paths).
constexpr int kMaxTemporaryFiles = 8;
constexpr int kMaxTemporaryPath = 4096;
void RememberTemporaryFile(const std::string& host_path);

// The file was renamed into place or removed by its creator.
void ForgetTemporaryFile(const std::string& host_path);

// Removes every remembered file. Async-signal-safe: a fatal-signal handler calls it.
void RemoveTemporaryFiles() noexcept;

}  // namespace bbs

#endif  // HOST_FILES_TEMPORARY_FILES_H_
