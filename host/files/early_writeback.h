// Starting the disk writes of a new file while the program still writes it.
//
// Every new file is forced to the disk before it takes the place of the old one (fsync). Left to
// itself the kernel keeps a fresh file in memory until then, and the forcing waits for all of it
// at the end; told every few megabytes to start writing what it has, the disk works while the
// program makes the rest, and the forcing waits only for the last part. Best effort: where the
// kernel cannot start the writes, the forcing does all of it as before.
#ifndef HOST_FILES_EARLY_WRITEBACK_H_
#define HOST_FILES_EARLY_WRITEBACK_H_

#include <cstddef>
#include <cstdint>

namespace bbs {

class EarlyWriteback {
 public:
  // How much is gathered before the disk is told to write it.
  static constexpr uint64_t kStep = 8 << 20;

  // fd is a file written from its start, and only at its end.
  explicit EarlyWriteback(int fd) : fd_(fd) {}

  // After count more bytes were written at the end of the file.
  void Written(uint64_t count);
  // Nothing more is written: the disk is told to write what is left.
  void WriteRest();

 private:
  int fd_;
  uint64_t written_ = 0;
  uint64_t started_ = 0;  // the disk was told to write everything before this
};

// Tells the disk to write the file open at fd from offset from on, without waiting. The files of a
// set that are forced one after another this way reach the disk together: the first forcing
// finds the others' writes under way and takes them along.
void StartDiskWrites(int fd, uint64_t from = 0);
// Writes the bytes of the file open at fd to the disk and waits until the disk has taken them,
// without forcing what the file system keeps of the file (its size, where its bytes lie): 0 or
// the errno of a failed write.
int AwaitDiskWrites(int fd);

}  // namespace bbs

#endif  // HOST_FILES_EARLY_WRITEBACK_H_
