#include "host/files/early_writeback.h"

#include <fcntl.h>

namespace bbs {

void EarlyWriteback::Written(uint64_t count) {
  written_ += count;
  if (written_ - started_ < kStep) return;
  // Starts the writes and does not wait for them; a failure here is met again, and reported, by
  // the fsync that finishes the file.
  (void)sync_file_range(fd_, static_cast<off_t>(started_), static_cast<off_t>(written_ - started_),
                        SYNC_FILE_RANGE_WRITE);
  started_ = written_;
}

}  // namespace bbs
