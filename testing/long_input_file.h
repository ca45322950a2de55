// A text made up while it is read, for the tests of texts too large to hold: a head, then a fill
// byte over and over (for so many bytes, or for ever), then a tail. Holds nothing of the fill,
// so a test can feed hundreds of megabytes, or a file that never ends, and see how far the
// reader took it.
#ifndef TESTING_LONG_INPUT_FILE_H_
#define TESTING_LONG_INPUT_FILE_H_

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>

#include "host/files/file_system.h"

namespace bbs {

class LongInputFile : public InputFile {
 public:
  // A fill without end: the tail never comes.
  static constexpr size_t kEndless = static_cast<size_t>(-1);

  LongInputFile(std::string head, size_t length, char fill, std::string tail = {})
      : head_(std::move(head)), length_(length), fill_(fill), tail_(std::move(tail)) {}

  // Fills the buffer as far as the text goes, as a read of a disk file does.
  size_t Read(char* buffer, size_t size) override {
    size_t done = 0;
    while (done < size) {
      const size_t n = ReadPart(buffer + done, size - done);
      if (n == 0) break;
      done += n;
    }
    return done;
  }

  // The bytes read so far.
  size_t consumed() const { return consumed_; }

 private:
  // From the part the text has reached: the head, the fill or the tail.
  size_t ReadPart(char* buffer, size_t size) {
    size_t n = 0;
    if (consumed_ < head_.size()) {
      n = std::min(size, head_.size() - consumed_);
      std::memcpy(buffer, head_.data() + consumed_, n);
    } else if (const size_t into_fill = consumed_ - head_.size(); into_fill < length_) {
      n = std::min(size, length_ - into_fill);
      std::memset(buffer, fill_, n);
    } else {
      const size_t into_tail = into_fill - length_;
      n = std::min(size, tail_.size() - into_tail);
      std::memcpy(buffer, tail_.data() + into_tail, n);
    }
    consumed_ += n;
    return n;
  }

  std::string head_;
  size_t length_;
  char fill_;
  std::string tail_;
  size_t consumed_ = 0;
};

}  // namespace bbs

#endif  // TESTING_LONG_INPUT_FILE_H_
