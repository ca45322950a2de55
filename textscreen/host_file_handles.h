// Open host files behind the InputFile and OutputFile doors.
//
// The generator writes hundreds of megabytes of bulletin through one OutputFile, so writes are
// gathered in large blocks; what is still gathered is written out at Close, or at destruction
// when a run stops on an error, so that a file keeps everything written to it before the error.
#ifndef TEXTSCREEN_HOST_FILE_HANDLES_H_
#define TEXTSCREEN_HOST_FILE_HANDLES_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "textscreen/file_system.h"

namespace bbs {

// Writes all of bytes to fd, riding out interrupted and partial writes. Returns 0 or the errno of
// the failure; *written tells how much got out before it.
int WriteAllToFd(int fd, std::string_view bytes, size_t* written = nullptr);

class HostInputFile : public InputFile {
 public:
  explicit HostInputFile(int fd) : fd_(fd) {}
  ~HostInputFile() override;
  HostInputFile(const HostInputFile&) = delete;
  HostInputFile& operator=(const HostInputFile&) = delete;

  size_t Read(char* buffer, size_t size) override;
  // Only a regular file can be read twice.
  bool Rewind() override;

 private:
  int fd_;
};

class HostOutputFile : public OutputFile {
 public:
  static constexpr size_t kBlockSize = 256 * 1024;

  explicit HostOutputFile(int fd);
  ~HostOutputFile() override;
  HostOutputFile(const HostOutputFile&) = delete;
  HostOutputFile& operator=(const HostOutputFile&) = delete;

  void Write(std::string_view bytes) override;
  void Close() override;

 private:
  // Writes out the gathered block; on failure keeps what did not get out and returns the errno.
  int Flush();

  int fd_;
  std::string block_;
};

}  // namespace bbs

#endif  // TEXTSCREEN_HOST_FILE_HANDLES_H_
