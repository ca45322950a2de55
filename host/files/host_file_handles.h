// Open host files behind the InputFile and OutputFile doors.
//
// The generator writes hundreds of megabytes of bulletin through one OutputFile, so writes are
// gathered in large blocks; what is still gathered is written out at Close. The bytes go to a new
// file beside the target, which takes the target's place only when the file system puts it in
// place: a run that stops on an error before that leaves the previous file as it was, and its new
// file is removed.
#ifndef HOST_FILES_HOST_FILE_HANDLES_H_
#define HOST_FILES_HOST_FILE_HANDLES_H_

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "host/fd_write.h"
#include "host/files/early_writeback.h"
#include "host/files/file_system.h"
#include "host/files/replace_by_rename.h"
#include "host/files/room_ahead.h"
#include "host/files/same_bytes.h"

namespace bbs {

// A file that a host file system wrote and put in place, held open: a copy of it is made from
// what was written, never from whatever stands at its name by then (another user may have put a
// link there meanwhile).
class HostWrittenFile : public WrittenFile {
 public:
  // Keeps a descriptor of its own for fd, the file written for dos_path, which took its place
  // under the host name name (or found its bytes there already), with its stamps.
  HostWrittenFile(std::string dos_path, std::string name, int fd, Stamps stamps = {});
  ~HostWrittenFile() override;
  HostWrittenFile(const HostWrittenFile&) = delete;
  HostWrittenFile& operator=(const HostWrittenFile&) = delete;

  const std::string& path() const override { return dosPath_; }
  // The name it took in its directory, as the host spells it.
  const std::string& name() const { return name_; }
  // Open for reading; -1 when no descriptor could be kept (such a file is not copied at all,
  // rather than by its name).
  int fd() const { return fd_; }
  // The bytes that say only when it was made: a copy that differs from it there alone is kept.
  const Stamps& stamps() const { return stamps_; }

 private:
  std::string dosPath_;
  std::string name_;
  int fd_;
  Stamps stamps_;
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
  // Only a regular file can be read twice, and only it has a size.
  bool Rewind() override;
  std::optional<uint64_t> Size() const override;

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
  // to wait).
  HostOutputFile(std::unique_ptr<ReplacementFile> file, std::string dos_path, std::string host_path,
                 std::function<void()> before_write = {});
  ~HostOutputFile() override;
  HostOutputFile(const HostOutputFile&) = delete;
  HostOutputFile& operator=(const HostOutputFile&) = delete;

  void Write(std::string_view bytes) override;
  void MarkStamp(uint64_t offset, size_t size) override { same_.MarkStamp(offset, size); }
  // The file's last writes to the disk start here unless it would change nothing; it is forced
  // to the disk as it takes its place (ReplacementFile::PutAllInPlace).
  void Close() override;

  // For the file system that puts it in place: whether it is closed, the new file, and the
  // failure err of putting it in place, raised as this file's.
  bool closed() const { return fd_ < 0; }
  ReplacementFile& replacement() { return *file_; }
  [[noreturn]] void Raise(int err) const;
  // After Close: whether the file at the target's name holds these bytes already (but for the
  // stamps), and is to stay; then the new file takes the present one's stamps, so that its
  // handle is the present file's bytes.
  bool KeepsPresent();
  // After it took its place: the handle to what was written.
  std::unique_ptr<HostWrittenFile> Written() const;

 private:
  // Writes bytes at the end of the file, *written of them going out; returns 0 or the errno.
  int WriteOut(std::string_view bytes, size_t* written);
  // Writes out the gathered block; on failure keeps what did not get out and returns the errno.
  int Flush();

  std::unique_ptr<ReplacementFile> file_;
  std::string dosPath_;
  std::string hostPath_;  // the target, which the new file takes the place of
  int fd_;                // -1 once closed
  std::function<void()> beforeWrite_;
  std::string block_;
  EarlyWriteback writeback_;
  RoomAhead room_;
  SameAsPresent same_;     // the file at the target's name, compared as this one is written
  uint64_t position_ = 0;  // bytes written out so far
};

}  // namespace bbs

#endif  // HOST_FILES_HOST_FILE_HANDLES_H_
