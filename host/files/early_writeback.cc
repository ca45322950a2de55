#include "host/files/early_writeback.h"

#include <fcntl.h>

#include <cerrno>

namespace bbs {

void EarlyWriteback::Written(uint64_t count) {
  written_ += count;
  if (written_ - started_ >= kStep) WriteRest();
}

void EarlyWriteback::WriteRest() {
  // The file is written only at its end: from what was started on is all the rest.
  if (written_ == started_) return;
  StartDiskWrites(fd_, started_);
  started_ = written_;
}

void StartDiskWrites(int fd, uint64_t from) {
  // Starts the writes and does not wait for them; a failure here is met again, and reported, by
  // the fsync that finishes the file. A length of 0 reaches to the file's end.
  (void)sync_file_range(fd, static_cast<off_t>(from), 0, SYNC_FILE_RANGE_WRITE);
}

int AwaitDiskWrites(int fd) {
  const unsigned flags =
      SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
  return sync_file_range(fd, 0, 0, flags) == 0 ? 0 : errno;
}

}  // namespace bbs
