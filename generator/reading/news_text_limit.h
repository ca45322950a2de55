// The most a news text may hold.
//
// Whoever may write NEWS.TXT must not make a run read for minutes while it holds the working
// directory (a sparse file of 20 GiB takes no disk and reads for ever), nor feed it a pipe that
// never ends. A text larger than the limit stops the run as a full disk does, before anything
// is replaced; a file says its size before it is read, a pipe is stopped when it passes it.
#ifndef GENERATOR_READING_NEWS_TEXT_LIMIT_H_
#define GENERATOR_READING_NEWS_TEXT_LIMIT_H_

#include <cstdint>
#include <memory>
#include <string>

#include "host/files/file_system.h"

namespace bbs {

inline constexpr uint64_t kNewsTextLimit = uint64_t{1} << 30;

// "1 GiB", "64 MiB", "1000 bytes": a limit as the operator is told it.
std::string SizeInWords(uint64_t bytes);

// The news text in file, which raises RunError(DiskFull) for NEWS.TXT, the operator told of
// subject (its host path) and the limit, at once when the file is larger than limit, and at the
// read that passes it otherwise. Read again from its start, it counts from there.
std::unique_ptr<InputFile> LimitNewsText(std::unique_ptr<InputFile> file, std::string subject,
                                         uint64_t limit = kNewsTextLimit);

}  // namespace bbs

#endif  // GENERATOR_READING_NEWS_TEXT_LIMIT_H_
