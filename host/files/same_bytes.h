// Whether a new file would change anything: its bytes against those of the file it replaces.
//
// Boards show a bulletin as new when its file's time is newer than a caller's last call, so a
// file whose new bytes are its present bytes is not replaced: it keeps its inode, its bytes and
// its time. A file may hold bytes that say only when it was made (a SAUCE record's date), its
// stamps: a present file that differs from the new one in its stamps alone is kept, stamps and
// all, so that they keep telling when the file last changed.
#ifndef HOST_FILES_SAME_BYTES_H_
#define HOST_FILES_SAME_BYTES_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace bbs {

// A file's stamps: where each lies and how long it is.
struct Stamp {
  uint64_t offset;
  size_t size;
};
using Stamps = std::vector<Stamp>;

// The regular file at name in the directory that directory_fd holds, open for reading (never
// through a link, never a FIFO or a device); -1 when there is none.
int OpenPresentFile(int directory_fd, const char* name);

// Compares a new file with the present one as the new file is written, piece by piece.
class SameAsPresent {
 public:
  // present_fd: the present file open for reading, which this object closes; -1 for none, which
  // no new file is the same as.
  explicit SameAsPresent(int present_fd);
  ~SameAsPresent();
  SameAsPresent(const SameAsPresent&) = delete;
  SameAsPresent& operator=(const SameAsPresent&) = delete;

  // A stamp of the new file, told before its bytes are written.
  void MarkStamp(uint64_t offset, size_t size);
  // The new file's bytes written at offset.
  void Written(uint64_t offset, std::string_view bytes);
  // Whether the present file holds the new file's bytes, but its stamps, and no more: size is
  // the new file's.
  bool Same(uint64_t size) const;
  // Writes the present file's stamps into the new file (fd), which is then the present file byte
  // for byte; 0 or an errno.
  int TakeStamps(int fd) const;

  int presentFd() const { return presentFd_; }
  const Stamps& stamps() const { return stamps_; }

 private:
  int presentFd_;
  bool differs_;
  Stamps stamps_;
  std::unique_ptr<char[]> buffer_;
};

// Whether the files open at a and b hold the same bytes but those of stamps (the stamps of a).
bool SameFileBytes(int a, int b, const Stamps& stamps);

}  // namespace bbs

#endif  // HOST_FILES_SAME_BYTES_H_
