// A news text made up on the fly, for the reader's tests of texts too large to hold.
#ifndef GENERATOR_TESTS_LONG_LINE_INPUT_FILE_H_
#define GENERATOR_TESTS_LONG_LINE_INPUT_FILE_H_

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "textscreen/files/file_system.h"

namespace bbs {

// A text made up on the fly: a line of `length` copies of `fill`, then `rest`. Holds nothing
// of the long line, so a test can feed hundreds of megabytes.
class LongLineInputFile : public InputFile {
 public:
  LongLineInputFile(size_t length, char fill, std::string rest)
      : length_(length), fill_(fill), rest_(std::move(rest)) {}

  size_t Read(char* buffer, size_t size) override {
    if (pos_ < length_) {
      size_t n = std::min(size, length_ - pos_);
      std::memset(buffer, fill_, n);
      pos_ += n;
      return n;
    }
    size_t offset = pos_ - length_;
    size_t n = std::min(size, rest_.size() - offset);
    std::memcpy(buffer, rest_.data() + offset, n);
    pos_ += n;
    return n;
  }

 private:
  size_t length_;
  char fill_;
  std::string rest_;
  size_t pos_ = 0;
};

}  // namespace bbs

#endif  // GENERATOR_TESTS_LONG_LINE_INPUT_FILE_H_
