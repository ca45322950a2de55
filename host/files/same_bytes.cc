/*
 * Compares a new file with a present one in pieces of at most kStep bytes, passing over the ranges
 * listed as stamps. SameAsPresent does this while the new file is written: Written reads the same
 * range of the present file, and the first difference sets differs_ for good. Same then adds the
 * check of the size. A stamp has to be marked before its bytes reach Written, as no piece is
 * compared twice. SameFileBytes runs the same helpers over two files already written.
 */
#include "host/files/same_bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "host/files/trusted_links.h"

namespace bbs {
namespace {

constexpr size_t kStep = 128 * 1024;

// Whether a and b, n bytes of two files from offset on, are the same but in the stamps.
bool SameOutsideStamps(const char* a, const char* b, uint64_t offset, size_t n,
                       const Stamps& stamps) {
  // Equal pieces end here; the stamps are looked through only when something differs.
  if (std::memcmp(a, b, n) == 0) return true;
  const uint64_t end = offset + n;
  uint64_t at = offset;
  while (at < end) {
    uint64_t piece_end = end;
    const Stamp* inside = nullptr;
    // With offset 0, n 100 and a stamp at 40 of 8 bytes, this compares 0 to 39, jumps to 48 and
    // compares 48 to 99. The stamps may stand in any order, as each round looks through them for
    // the nearest start.
    for (const Stamp& stamp : stamps) {
      if (stamp.offset <= at && at < stamp.offset + stamp.size) {
        inside = &stamp;
        break;
      }
      if (stamp.offset > at) piece_end = std::min(piece_end, stamp.offset);
    }
    if (inside != nullptr) {
      // A stamp may run past this piece; its offset counts from the start of the file, so the next
      // piece skips the rest.
      at = std::min(end, inside->offset + inside->size);
      continue;
    }
    const size_t from = static_cast<size_t>(at - offset);
    if (std::memcmp(a + from, b + from, static_cast<size_t>(piece_end - at)) != 0) return false;
    at = piece_end;
  }
  return true;
}

// Reads size bytes at offset whole; false when the file holds fewer or cannot be read.
bool ReadAt(int fd, char* buffer, size_t size, uint64_t offset) {
  size_t got = 0;
  while (got < size) {
    const ssize_t n = pread(fd, buffer + got, size - got, static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    // A read of 0 is the end of the file, so a file too short fails like an unreadable one.
    if (n <= 0) return false;
    got += static_cast<size_t>(n);
  }
  return true;
}

uint64_t SizeOf(int fd) {
  struct stat info;
  return fstat(fd, &info) == 0 ? static_cast<uint64_t>(info.st_size) : UINT64_MAX;
}

}  // namespace

int OpenPresentFile(int directory_fd, const char* name) {
  // Looked at without opening it first: opening a device can do things of its own.
  const int found = openat(directory_fd, name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
  if (found < 0) return -1;
  struct stat info;
  int fd = -1;
  if (fstat(found, &info) == 0 && S_ISREG(info.st_mode)) {
    // An O_PATH descriptor cannot be read from, so the inode just checked is opened anew through
    // it. O_NOFOLLOW would fail here, as the /proc name is itself a link.
    fd = open(PathOfDescriptor(found).c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
  }
  close(found);
  return fd;
}

SameAsPresent::SameAsPresent(int present_fd) : presentFd_(present_fd), differs_(present_fd < 0) {}

SameAsPresent::~SameAsPresent() {
  if (presentFd_ >= 0) close(presentFd_);
}

void SameAsPresent::MarkStamp(uint64_t offset, size_t size) {
  stamps_.push_back(Stamp{offset, size});
}

void SameAsPresent::Written(uint64_t offset, std::string_view bytes) {
  if (differs_) return;
  if (!buffer_) buffer_ = std::make_unique<char[]>(kStep);
  for (size_t done = 0; done < bytes.size();) {
    const size_t n = std::min(kStep, bytes.size() - done);
    if (!ReadAt(presentFd_, buffer_.get(), n, offset + done) ||
        !SameOutsideStamps(bytes.data() + done, buffer_.get(), offset + done, n, stamps_)) {
      differs_ = true;
      buffer_.reset();
      return;
    }
    done += n;
  }
}

// The size catches a present file that goes on longer: after 100 equal bytes of 120, differs_ is
// still false.
bool SameAsPresent::Same(uint64_t size) const { return !differs_ && SizeOf(presentFd_) == size; }

int SameAsPresent::TakeStamps(int fd) const {
  for (const Stamp& stamp : stamps_) {
    std::string bytes(stamp.size, '\0');
    if (!ReadAt(presentFd_, bytes.data(), bytes.size(), stamp.offset)) return EIO;
    if (pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(stamp.offset)) !=
        static_cast<ssize_t>(bytes.size())) {
      return errno != 0 ? errno : EIO;
    }
  }
  return 0;
}

bool SameFileBytes(int a, int b, const Stamps& stamps) {
  const uint64_t size = SizeOf(a);
  // Two failed looks would both give UINT64_MAX and pass for equal sizes, so the first is tested
  // by itself.
  if (size == UINT64_MAX || size != SizeOf(b)) return false;
  auto in_a = std::make_unique<char[]>(kStep);
  auto in_b = std::make_unique<char[]>(kStep);
  for (uint64_t at = 0; at < size;) {
    const size_t n = static_cast<size_t>(std::min<uint64_t>(kStep, size - at));
    if (!ReadAt(a, in_a.get(), n, at) || !ReadAt(b, in_b.get(), n, at) ||
        !SameOutsideStamps(in_a.get(), in_b.get(), at, n, stamps)) {
      return false;
    }
    at += n;
  }
  return true;
}

}  // namespace bbs
