/*
 * Collects a file's content block by block.
 */
#include "textscreen/file_system.h"

namespace bbs {

std::string ReadWholeFile(FileSystem& files, const std::string& path, bool follow_links) {
  auto file = files.OpenInput(path, follow_links);
  std::string content;
  char buffer[4096];
  for (;;) {
    size_t n = file->Read(buffer, sizeof buffer);
    // A short block does not end the loop; only 0 does.
    if (n == 0) break;
    content.append(buffer, n);
  }
  return content;
}

}  // namespace bbs
