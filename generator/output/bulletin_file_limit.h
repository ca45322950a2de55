// The most a bulletin file may hold.
//
// The bulletin grows with the news text in ways its writer can push (each of 20 MB of lone CRs
// is a whole framed row): a file that would pass the limit stops the run as a full disk does,
// before its bytes fill the disk for everyone and before anything is replaced.
#ifndef GENERATOR_OUTPUT_BULLETIN_FILE_LIMIT_H_
#define GENERATOR_OUTPUT_BULLETIN_FILE_LIMIT_H_

#include <cstdint>
#include <memory>
#include <string>

#include "host/files/file_system.h"

namespace bbs {

inline constexpr uint64_t kBulletinFileLimit = uint64_t{1} << 30;

// The bulletin file name (NEWS.ANS) written through file, which raises RunError(DiskFull), the
// operator told of subject (its host path) and the limit, at the write that would take it past
// limit bytes; nothing of that write is written.
std::unique_ptr<OutputFile> LimitBulletinFile(std::unique_ptr<OutputFile> file, std::string name,
                                              std::string subject,
                                              uint64_t limit = kBulletinFileLimit);

}  // namespace bbs

#endif  // GENERATOR_OUTPUT_BULLETIN_FILE_LIMIT_H_
