// An input file over bytes held in memory: the text of a test, a fuzzer or a benchmark, read as
// a disk file would be. Reads hand out at most `piece` bytes, so a line end or a 0x1A byte can be
// put exactly on the edge of a read.
#ifndef TESTING_MEMORY_INPUT_FILE_H_
#define TESTING_MEMORY_INPUT_FILE_H_

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "host/files/file_system.h"

namespace bbs {

class MemoryInputFile : public InputFile {
 public:
  static constexpr size_t kWhole = static_cast<size_t>(-1);

  // Holds its own copy of the text.
  explicit MemoryInputFile(std::string text, size_t piece = kWhole)
      : owned_(std::move(text)), text_(owned_), piece_(piece) {}
  // Reads a text that the caller keeps alive as long as the file: no copy of a large text.
  static std::unique_ptr<MemoryInputFile> Over(std::string_view text, size_t piece = kWhole) {
    return std::unique_ptr<MemoryInputFile>(new MemoryInputFile(text, piece, Borrowed{}));
  }
  MemoryInputFile(const MemoryInputFile&) = delete;
  MemoryInputFile& operator=(const MemoryInputFile&) = delete;

  size_t Read(char* buffer, size_t size) override {
    ++reads_;
    const size_t n = std::min({size, piece_, text_.size() - pos_});
    if (n > 0) std::memcpy(buffer, text_.data() + pos_, n);
    pos_ += n;
    return n;
  }
  bool Rewind() override {
    pos_ = 0;
    return true;
  }
  std::optional<uint64_t> Size() const override { return text_.size(); }

  // How far the reader has taken the text, and in how many reads.
  size_t consumed() const { return pos_; }
  int reads() const { return reads_; }

 private:
  struct Borrowed {};
  MemoryInputFile(std::string_view text, size_t piece, Borrowed) : text_(text), piece_(piece) {}

  std::string owned_;  // before text_, which may point into it
  std::string_view text_;
  size_t piece_;
  size_t pos_ = 0;
  int reads_ = 0;
};

}  // namespace bbs

#endif  // TESTING_MEMORY_INPUT_FILE_H_
