#include "host/files/room_ahead.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace bbs {

void RoomAhead::Writing(uint64_t count) {
  // A small file takes no room ahead: taking it and giving it back costs more than it saves.
  if (size_ + count <= taken_ || size_ + count < kStep) return;
  const uint64_t end = size_ + count + kStep;
  // The size stays that of the bytes written: a failure here leaves nothing to undo.
  (void)fallocate(fd_, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(taken_),
                  static_cast<off_t>(end - taken_));
  taken_ = end;
}

int RoomAhead::GiveBack() {
  if (taken_ <= size_) return 0;
  taken_ = size_;
  // Cutting the file at its own size frees the blocks past it.
  return ftruncate(fd_, static_cast<off_t>(size_)) == 0 ? 0 : errno;
}

}  // namespace bbs
