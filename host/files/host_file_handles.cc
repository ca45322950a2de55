#include "host/files/host_file_handles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "host/files/host_errors.h"
#include "host/run_error.h"

namespace bbs {

WrittenFiles::~WrittenFiles() {
  for (const auto& [path, fd] : files_) {
    if (fd >= 0) close(fd);
  }
}

void WrittenFiles::Remember(const std::string& dos_path, int fd) {
  const int own = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  auto it = files_.find(dos_path);
  if (it != files_.end()) {
    if (it->second >= 0) close(it->second);
    files_.erase(it);
  }
  // Kept without a descriptor too: such a file is not copied at all, rather than by its name.
  files_.emplace(dos_path, own);
}

std::optional<int> WrittenFiles::Find(const std::string& dos_path) const {
  auto it = files_.find(dos_path);
  if (it == files_.end()) return std::nullopt;
  return it->second;
}

HostInputFile::~HostInputFile() { close(fd_); }

size_t HostInputFile::Read(char* buffer, size_t size) {
  for (;;) {
    ssize_t n = read(fd_, buffer, size);
    if (n >= 0) return static_cast<size_t>(n);
    if (errno != EINTR) throw HostError(dosPath_, errno, hostPath_);
  }
}

bool HostInputFile::Rewind() {
  struct stat info;
  if (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) return false;
  return lseek(fd_, 0, SEEK_SET) == 0;
}

HostOutputFile::HostOutputFile(std::unique_ptr<ReplacementFile> file, std::string dos_path,
                               std::string host_path, std::function<void()> before_write,
                               WrittenFiles* written)
    : file_(std::move(file)),
      dosPath_(std::move(dos_path)),
      hostPath_(std::move(host_path)),
      fd_(file_->fd()),
      beforeWrite_(std::move(before_write)),
      written_(written),
      writeback_(fd_) {
  block_.reserve(kBlockSize);
}

// The new file goes with it, unless it was committed: the target stays as it was.
HostOutputFile::~HostOutputFile() = default;

void HostOutputFile::Raise(int err) const { throw HostError(dosPath_, err, hostPath_); }

int HostOutputFile::Flush() {
  if (block_.empty()) return 0;
  if (beforeWrite_) beforeWrite_();
  size_t written = 0;
  int err = WriteAllToFd(fd_, block_, &written);
  writeback_.Written(written);
  block_.erase(0, written);
  return err;
}

void HostOutputFile::Write(std::string_view bytes) {
  if (fd_ < 0) throw RunError(ErrorCode::UnexpectedError);
  if (block_.size() + bytes.size() <= kBlockSize) {
    block_.append(bytes);
    return;
  }
  if (int err = Flush()) Raise(err);
  if (bytes.size() < kBlockSize) {
    block_.append(bytes);
    return;
  }
  // Large pieces go straight out rather than through the block.
  if (beforeWrite_) beforeWrite_();
  size_t written = 0;
  int err = WriteAllToFd(fd_, bytes, &written);
  writeback_.Written(written);
  if (err != 0) Raise(err);
}

void HostOutputFile::Close() {
  if (fd_ < 0) return;
  int err = Flush();
  if (int finished = file_->Finish(); err == 0) err = finished;
  fd_ = -1;
  block_.clear();
  if (err != 0) Raise(err);
}

void HostOutputFile::Commit() {
  if (fd_ >= 0) throw RunError(ErrorCode::UnexpectedError);  // not closed yet
  if (int err = file_->PutInPlace()) Raise(err);
  RememberWritten();
}

void HostOutputFile::RememberWritten() {
  if (written_ != nullptr) written_->Remember(dosPath_, file_->fd());
}

void HostOutputFile::CommitWith(OutputFile& other) {
  auto* host = dynamic_cast<HostOutputFile*>(&other);
  if (host == nullptr) {
    OutputFile::CommitWith(other);
    return;
  }
  if (fd_ >= 0 || host->fd_ >= 0) throw RunError(ErrorCode::UnexpectedError);  // not closed yet
  if (int err = ReplacementFile::PutAllInPlace({file_.get(), host->file_.get()})) {
    Raise(err);
  }
  RememberWritten();
  host->RememberWritten();
}

}  // namespace bbs
