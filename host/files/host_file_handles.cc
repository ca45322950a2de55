/*
 * Moves bytes between the programs and host descriptors, raising failures through HostError.
 * Output is gathered in a block, then passes through WriteOut, which keeps the room, writeback and
 * comparison helpers in step with the bytes that got out. Close must come before KeepsPresent,
 * whose answer decides whether the new file is needed at all.
 */
#include "host/files/host_file_handles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "host/files/host_errors.h"
#include "host/run_error.h"

namespace bbs {

// A duplicate lets this handle outlive the output file it came from. A failed fcntl leaves -1 as
// well and raises nothing.
HostWrittenFile::HostWrittenFile(std::string dos_path, std::string name, int fd, Stamps stamps)
    : dosPath_(std::move(dos_path)),
      name_(std::move(name)),
      fd_(fd >= 0 ? fcntl(fd, F_DUPFD_CLOEXEC, 0) : -1),
      stamps_(std::move(stamps)) {}

HostWrittenFile::~HostWrittenFile() {
  if (fd_ >= 0) close(fd_);
}

HostInputFile::~HostInputFile() { close(fd_); }

// May return fewer bytes than asked for, and 0 at the end; a read broken off by a signal is tried
// again.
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

std::optional<uint64_t> HostInputFile::Size() const {
  struct stat info;
  if (fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return static_cast<uint64_t>(info.st_size);
}

// Members are initialised in the order the class declares them: file_ before fd_, and fd_ before
// the helpers that take it. Reordering the declarations would hand them an unset descriptor.
HostOutputFile::HostOutputFile(std::unique_ptr<ReplacementFile> file, std::string dos_path,
                               std::string host_path, std::function<void()> before_write)
    : file_(std::move(file)),
      dosPath_(std::move(dos_path)),
      hostPath_(std::move(host_path)),
      fd_(file_->fd()),
      beforeWrite_(std::move(before_write)),
      writeback_(fd_),
      room_(fd_),
      same_(file_->OpenTarget()) {
  block_.reserve(kBlockSize);
}

// The new file goes with it, unless it was put in place: the target stays as it was.
HostOutputFile::~HostOutputFile() = default;

void HostOutputFile::Raise(int err) const { throw HostError(dosPath_, err, hostPath_); }

int HostOutputFile::WriteOut(std::string_view bytes, size_t* written) {
  if (beforeWrite_) beforeWrite_();
  room_.Writing(bytes.size());
  const int err = WriteAllToFd(fd_, bytes, written);
  room_.Written(*written);
  writeback_.Written(*written);
  // Compared at the old position_, so this must precede the advance; after a partial write just
  // the part that got out counts.
  same_.Written(position_, bytes.substr(0, *written));
  position_ += *written;
  return err;
}

int HostOutputFile::Flush() {
  if (block_.empty()) return 0;
  size_t written = 0;
  int err = WriteOut(block_, &written);
  // Dropping exactly what got out keeps a later flush from writing it twice.
  block_.erase(0, written);
  return err;
}

void HostOutputFile::Write(std::string_view bytes) {
  if (fd_ < 0) throw RunError(ErrorCode::UnexpectedError);
  // With 200 KiB gathered, a piece of 100 KiB would pass 256 KiB: the 200 go out first and the 100
  // start a new block. The flush also keeps the order when a large piece bypasses the block.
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
  size_t written = 0;
  if (int err = WriteOut(bytes, &written)) Raise(err);
}

void HostOutputFile::Close() {
  if (fd_ < 0) return;
  // Later steps run even after a failure, but the first errno is the one raised.
  int err = Flush();
  if (int given_back = room_.GiveBack(); err == 0) err = given_back;
  // A file that would change nothing need not reach the disk: most likely it stays unwritten.
  // Another is forced when it takes its place, together with the rest of its set; its writes
  // start here.
  if (int finished = file_->Finish(false); err == 0) err = finished;
  if (err == 0 && !same_.Same(position_)) writeback_.WriteRest();
  // Marked closed before raising, so a second Close returns at once.
  fd_ = -1;
  block_.clear();
  if (err != 0) Raise(err);
}

bool HostOutputFile::KeepsPresent() {
  // TakeStamps stands last because it changes the new file, which is right only once the other
  // tests have passed.
  return closed() && same_.Same(position_) && file_->TargetIs(same_.presentFd()) &&
         same_.TakeStamps(file_->fd()) == 0;
}

std::unique_ptr<HostWrittenFile> HostOutputFile::Written() const {
  return std::make_unique<HostWrittenFile>(dosPath_, file_->name(), file_->fd(), same_.stamps());
}

}  // namespace bbs
