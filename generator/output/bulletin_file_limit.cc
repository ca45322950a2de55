/*
 * Puts a budget check in front of an output file's writes. Each write first asks the shared budget
 * for its size, and the bytes go on to the wrapped file only when granted; stamps and the close
 * pass straight through, uncharged.
 */
#include "generator/output/bulletin_file_limit.h"

#include <utility>

#include "generator/reading/news_text_limit.h"
#include "host/run_error.h"

namespace bbs {
namespace {

class LimitedBulletinFile : public OutputFile {
 public:
  LimitedBulletinFile(std::unique_ptr<OutputFile> file, std::string name, std::string subject,
                      std::shared_ptr<WriteBudget> budget)
      : file_(std::move(file)),
        name_(std::move(name)),
        subject_(std::move(subject)),
        budget_(std::move(budget)) {}

  void Write(std::string_view bytes) override {
    // An exact fit passes and a refusal uses up nothing: with 10 bytes left, a write of 11 throws,
    // yet a later one of 10 is still granted.
    if (!budget_->Take(bytes.size())) {
      throw RunError(ErrorCode::DiskFull, name_,
                     HostCause{subject_, 0,
                               "would take the run's files past " + SizeInWords(budget_->limit()) +
                                   ", the most one run may write"});
    }
    // The bytes are already charged here, and stay charged if this write throws.
    file_->Write(bytes);
  }
  void MarkStamp(uint64_t offset, size_t size) override { file_->MarkStamp(offset, size); }
  void Close() override { file_->Close(); }

 private:
  std::unique_ptr<OutputFile> file_;
  std::string name_;
  std::string subject_;
  std::shared_ptr<WriteBudget> budget_;
};

}  // namespace

std::unique_ptr<OutputFile> LimitBulletinFile(std::unique_ptr<OutputFile> file, std::string name,
                                              std::string subject,
                                              std::shared_ptr<WriteBudget> budget) {
  return std::make_unique<LimitedBulletinFile>(std::move(file), std::move(name), std::move(subject),
                                               std::move(budget));
}

}  // namespace bbs
