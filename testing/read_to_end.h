// What a test reads back from a descriptor a program wrote to: a pipe whose write end is closed,
// or one opened without blocking, whose bytes are read until none is waiting.
#ifndef TESTING_READ_TO_END_H_
#define TESTING_READ_TO_END_H_

#include <unistd.h>

#include <string>

namespace bbs {

// Every byte read from fd until a read gives nothing more (the end, EAGAIN or an error).
inline std::string ReadToEnd(int fd) {
  std::string bytes;
  char buffer[65536];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, n);
  return bytes;
}

}  // namespace bbs

#endif  // TESTING_READ_TO_END_H_
