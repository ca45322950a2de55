// Open host files behind the InputFile and OutputFile doors.
//
// The generator writes hundreds of megabytes of bulletin through one OutputFile, so writes are
// gathered in large blocks; what is still gathered is written out at Close. The bytes go to a new
// file beside the target, which takes the target's place only at Commit: a run that stops on an
// error before that leaves the previous file as it was, and its new file is removed.
#ifndef TEXTSCREEN_FILES_HOST_FILE_HANDLES_H_
#define TEXTSCREEN_FILES_HOST_FILE_HANDLES_H_

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "textscreen/files/file_system.h"
#include "textscreen/fd_write.h"
#include "textscreen/files/replace_by_rename.h"

namespace bbs {

// Failures of both files are raised with the DOS path the file was opened by.
class HostInputFile : public InputFile {
 public:
  HostInputFile(int fd, std::string dos_path) : fd_(fd), dosPath_(std::move(dos_path)) {}
  ~HostInputFile() override;
  HostInputFile(const HostInputFile&) = delete;
  HostInputFile& operator=(const HostInputFile&) = delete;

  size_t Read(char* buffer, size_t size) override;
  // Only a regular file can be read twice.
  bool Rewind() override;

 private:
  int fd_;
  std::string dosPath_;
};

class HostOutputFile : public OutputFile {
 public:
  static constexpr size_t kBlockSize = 256 * 1024;

  // Writes into file, a new file already created beside its target, the file at dos_path;
  // before_write runs before each block goes out (a write that may have to wait).
  HostOutputFile(std::unique_ptr<ReplacementFile> file, std::string dos_path,
                 std::function<void()> before_write = {});
  ~HostOutputFile() override;
  HostOutputFile(const HostOutputFile&) = delete;
  HostOutputFile& operator=(const HostOutputFile&) = delete;

  void Write(std::string_view bytes) override;
  void Close() override;
  void Commit() override;
  // Two new files of the host are exchanged with their old ones as a pair.
  void CommitWith(OutputFile& other) override;

 private:
  // Writes out the gathered block; on failure keeps what did not get out and returns the errno.
  int Flush();

  std::unique_ptr<ReplacementFile> file_;
  std::string dosPath_;
  int fd_;  // -1 once closed
  std::function<void()> beforeWrite_;
  std::string block_;
};

}  // namespace bbs

#endif  // TEXTSCREEN_FILES_HOST_FILE_HANDLES_H_
