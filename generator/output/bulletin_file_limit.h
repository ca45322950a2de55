// The most a run may write.
//
// The bulletin grows with the news text in ways its writer can push (each of 20 MB of lone CRs
// is a whole framed row), and the UTF-8 twin, the web page, its fragment and the feeds grow with
// it, each as fast or faster. So the files a run makes share one budget: a write that would take
// what they hold together past it stops the run as a full disk does, before its bytes fill the
// disk for everyone and before anything is replaced. The copies into the copy directory come on
// top, each no larger than the file it copies.
#ifndef GENERATOR_OUTPUT_BULLETIN_FILE_LIMIT_H_
#define GENERATOR_OUTPUT_BULLETIN_FILE_LIMIT_H_

#include <cstdint>
#include <memory>
#include <string>

#include "host/files/file_system.h"

namespace bbs {

// What the files of one run may hold together.
inline constexpr uint64_t kRunWriteLimit = uint64_t{1} << 30;

// The bytes the files of one run have taken of their limit.
class WriteBudget {
 public:
  explicit WriteBudget(uint64_t limit = kRunWriteLimit) : limit_(limit) {}

  uint64_t limit() const { return limit_; }
  // Takes size bytes; false, taking nothing, when that would pass the limit.
  bool Take(uint64_t size) {
    if (size > limit_ - taken_) return false;
    taken_ += size;
    return true;
  }

 private:
  uint64_t limit_;
  uint64_t taken_ = 0;
};

// The bulletin file name (NEWS.ANS) written through file, which raises RunError(DiskFull), the
// operator told of subject (its host path) and the limit, at the write that would take what the
// run's files hold together past budget's limit; nothing of that write is written. budget is
// shared by the files of the run.
std::unique_ptr<OutputFile> LimitBulletinFile(std::unique_ptr<OutputFile> file, std::string name,
                                              std::string subject,
                                              std::shared_ptr<WriteBudget> budget);

}  // namespace bbs

#endif  // GENERATOR_OUTPUT_BULLETIN_FILE_LIMIT_H_
