// Open host files behind the InputFile and OutputFile doors.
//
// The generator writes hundreds of megabytes of bulletin through one OutputFile, so writes are
// gathered in large blocks; what is still gathered is written out at Close. The bytes go to a new
// file beside the target, which takes the target's place only at Commit: a run that stops on an
// error before that leaves the previous file as it was, and its new file is removed.
#ifndef HOST_FILES_HOST_FILE_HANDLES_H_
#define HOST_FILES_HOST_FILE_HANDLES_H_

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "host/fd_write.h"
#include "host/files/early_writeback.h"
#include "host/files/file_system.h"
#include "host/files/replace_by_rename.h"

namespace bbs {

// The files a file system wrote and put in place, each held open by its DOS path: a copy of one
// is made from what was written, never from whatever stands at its name by then (another user
// may have put a link there meanwhile).
class WrittenFiles {
 public:
  WrittenFiles() = default;
  ~WrittenFiles();
  WrittenFiles(const WrittenFiles&) = delete;
  WrittenFiles& operator=(const WrittenFiles&) = delete;

  // Keeps a descriptor of its own for fd, the file now at dos_path, in place of an earlier one.
  void Remember(const std::string& dos_path, int fd);
  // Whether a file was put in place at dos_path (the same string it was created by), and then
  // the descriptor kept for it (-1 when none could be kept: the file is not to be copied).
  std::optional<int> Find(const std::string& dos_path) const;

 private:
  std::map<std::string, int> files_;
};

// Failures of both files are raised with the DOS path the file was opened by and the host path
// it was found at.
class HostInputFile : public InputFile {
 public:
  HostInputFile(int fd, std::string dos_path, std::string host_path)
      : fd_(fd), dosPath_(std::move(dos_path)), hostPath_(std::move(host_path)) {}
  ~HostInputFile() override;
  HostInputFile(const HostInputFile&) = delete;
  HostInputFile& operator=(const HostInputFile&) = delete;

  size_t Read(char* buffer, size_t size) override;
  // Only a regular file can be read twice.
  bool Rewind() override;

 private:
  int fd_;
  std::string dosPath_;
  std::string hostPath_;
};

class HostOutputFile : public OutputFile {
 public:
  static constexpr size_t kBlockSize = 256 * 1024;

  // Writes into file, a new file already created beside its target, the file at dos_path
  // (host_path on the host); before_write runs before each block goes out (a write that may have
  // to wait). Once put in place, the file is remembered in written, when given.
  HostOutputFile(std::unique_ptr<ReplacementFile> file, std::string dos_path, std::string host_path,
                 std::function<void()> before_write = {}, WrittenFiles* written = nullptr);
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
  // After the file took its place.
  void RememberWritten();
  // Raises the failure err of this file.
  [[noreturn]] void Raise(int err) const;

  std::unique_ptr<ReplacementFile> file_;
  std::string dosPath_;
  std::string hostPath_;  // the target, which the new file takes the place of
  int fd_;                // -1 once closed
  std::function<void()> beforeWrite_;
  WrittenFiles* written_;
  std::string block_;
  EarlyWriteback writeback_;
};

}  // namespace bbs

#endif  // HOST_FILES_HOST_FILE_HANDLES_H_
