// A file a run makes beside its bulletin (the UTF-8 twin, the web page, a feed): its pieces
// gathered and handed to the file in large blocks, its size counted.
#ifndef GENERATOR_SURFACES_SURFACE_FILE_H_
#define GENERATOR_SURFACES_SURFACE_FILE_H_

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "host/files/file_system.h"

namespace bbs {

class SurfaceFile {
 public:
  explicit SurfaceFile(std::unique_ptr<OutputFile> file) : file_(std::move(file)) {}

  void Append(std::string_view bytes) {
    gathered_.append(bytes);
    if (gathered_.size() >= kBlockSize) HandOver();
  }
  void Append(char byte) {
    gathered_ += byte;
    if (gathered_.size() >= kBlockSize) HandOver();
  }
  // Bytes appended so far.
  uint64_t size() const { return handedOver_ + gathered_.size(); }
  // Bytes of the file from offset on that say only when it was made (OutputFile::MarkStamp).
  void MarkStamp(uint64_t offset, size_t size) { file_->MarkStamp(offset, size); }

  // Hands over the rest and closes the file; raises RunError on failure.
  void Close() {
    HandOver();
    file_->Close();
  }
  // The file, for putting it in place with the bulletin once closed.
  OutputFile& file() { return *file_; }

 private:
  static constexpr size_t kBlockSize = 256 * 1024;

  void HandOver() {
    if (gathered_.empty()) return;
    file_->Write(gathered_);
    handedOver_ += gathered_.size();
    gathered_.clear();
  }

  std::unique_ptr<OutputFile> file_;
  std::string gathered_;
  uint64_t handedOver_ = 0;
};

}  // namespace bbs

#endif  // GENERATOR_SURFACES_SURFACE_FILE_H_
