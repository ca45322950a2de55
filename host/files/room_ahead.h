// Taking a new file's room on the disk ahead of its writes.
//
// A file system that finds room for a file block by block as it is written spends more on each
// block than one told beforehand how much will come. A file written from its start is given room
// a step ahead of its end (without its size changing) once it has grown to a step, and what was
// taken past its end is given back when it is finished; a smaller file takes no room ahead, as
// taking and giving back room costs more than a small file saves. Best effort: where the room
// cannot be taken (a full disk, a size limit, a file system that cannot), the writes find it as
// before, and fail as before.
#ifndef HOST_FILES_ROOM_AHEAD_H_
#define HOST_FILES_ROOM_AHEAD_H_

#include <cstdint>

namespace bbs {

class RoomAhead {
 public:
  // How much room is taken past the end at a time.
  static constexpr uint64_t kStep = 8 << 20;

  // fd is a file written from its start, and only at its end.
  explicit RoomAhead(int fd) : fd_(fd) {}

  // Before count more bytes are written at the end of the file.
  void Writing(uint64_t count);
  // After they were: written of them went out.
  void Written(uint64_t written) { size_ += written; }
  // Once the file is written: gives back the room taken past its end. Returns 0 or the errno.
  int GiveBack();

 private:
  int fd_;
  uint64_t size_ = 0;
  uint64_t taken_ = 0;  // room was taken, or tried, for everything before this
};

}  // namespace bbs

#endif  // HOST_FILES_ROOM_AHEAD_H_
