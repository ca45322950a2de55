#include "generator/output/bulletin_file_limit.h"

#include <utility>

#include "generator/reading/news_text_limit.h"
#include "host/run_error.h"

namespace bbs {
namespace {

class LimitedBulletinFile : public OutputFile {
 public:
  LimitedBulletinFile(std::unique_ptr<OutputFile> file, std::string name, std::string subject,
                      uint64_t limit)
      : file_(std::move(file)),
        name_(std::move(name)),
        subject_(std::move(subject)),
        limit_(limit) {}

  void Write(std::string_view bytes) override {
    if (bytes.size() > limit_ - written_) {
      throw RunError(
          ErrorCode::DiskFull, name_,
          HostCause{subject_, 0,
                    "would pass " + SizeInWords(limit_) + ", the most a bulletin file may hold"});
    }
    written_ += bytes.size();
    file_->Write(bytes);
  }
  void MarkStamp(uint64_t offset, size_t size) override { file_->MarkStamp(offset, size); }
  void Close() override { file_->Close(); }

 private:
  std::unique_ptr<OutputFile> file_;
  std::string name_;
  std::string subject_;
  uint64_t limit_;
  uint64_t written_ = 0;
};

}  // namespace

std::unique_ptr<OutputFile> LimitBulletinFile(std::unique_ptr<OutputFile> file, std::string name,
                                              std::string subject, uint64_t limit) {
  return std::make_unique<LimitedBulletinFile>(std::move(file), std::move(name), std::move(subject),
                                               limit);
}

}  // namespace bbs
