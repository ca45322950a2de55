/*
 * Wraps an input so that its length is held to a limit twice: by the size it reports, when it
 * reports one, and by a running count of the bytes its reads return.
 */
#include "generator/reading/news_text_limit.h"

#include <utility>

#include "host/run_error.h"

namespace bbs {
namespace {

class LimitedNewsText : public InputFile {
 public:
  LimitedNewsText(std::unique_ptr<InputFile> file, std::string subject, uint64_t limit)
      : file_(std::move(file)), subject_(std::move(subject)), limit_(limit) {
    if (const auto size = file_->Size(); size && *size > limit_) Stop();
  }

  size_t Read(char* buffer, size_t size) override {
    const size_t n = file_->Read(buffer, size);
    read_ += n;
    // Exactly limit_ bytes still pass; one more throws, though the bytes are already in buffer.
    if (read_ > limit_) Stop();
    return n;
  }
  bool Rewind() override {
    // Each pass counts afresh: OpenNewsText may read a text several times, and 600 MiB read twice
    // would otherwise pass 1 GiB.
    read_ = 0;
    return file_->Rewind();
  }
  std::optional<uint64_t> Size() const override { return file_->Size(); }

 private:
  [[noreturn]] void Stop() const {
    throw RunError(
        ErrorCode::DiskFull, "NEWS.TXT",
        HostCause{subject_, 0,
                  "larger than " + SizeInWords(limit_) + ", the most a news text may hold"});
  }

  std::unique_ptr<InputFile> file_;
  std::string subject_;
  uint64_t limit_;
  uint64_t read_ = 0;
};

}  // namespace

std::string SizeInWords(uint64_t bytes) {
  constexpr uint64_t kMiB = uint64_t{1} << 20;
  constexpr uint64_t kGiB = uint64_t{1} << 30;
  // Only a unit that divides evenly is used, so 1.5 GiB gives "1536 MiB"; zero, which every unit
  // divides, gives "0 bytes".
  if (bytes != 0 && bytes % kGiB == 0) return std::to_string(bytes / kGiB) + " GiB";
  if (bytes != 0 && bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

std::unique_ptr<InputFile> LimitNewsText(std::unique_ptr<InputFile> file, std::string subject,
                                         uint64_t limit) {
  return std::make_unique<LimitedNewsText>(std::move(file), std::move(subject), limit);
}

}  // namespace bbs
