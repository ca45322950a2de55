// Writing bytes to a host file descriptor whole, for every room that writes: files, the printer,
// a console whose output is not a terminal.
#ifndef HOST_FD_WRITE_H_
#define HOST_FD_WRITE_H_

#include <cstddef>
#include <string_view>

namespace bbs {

// Writes all the bytes, again after a signal; returns 0 or the errno of the failure (ENOSPC for
// a device that takes nothing more). written, when given, receives how many went out.
int WriteAllToFd(int fd, std::string_view bytes, size_t* written = nullptr);

}  // namespace bbs

#endif  // HOST_FD_WRITE_H_
