// An output file that records what it was given and whether it was closed, and can be told to
// fail at Close: the bulletin files of a layout or an output set under test.
#ifndef TESTING_FAKE_OUTPUT_FILE_H_
#define TESTING_FAKE_OUTPUT_FILE_H_

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/files/file_system.h"
#include "host/run_error.h"

namespace bbs {

// What an output file received and whether it was closed.
struct FakeFileRecord {
  std::string bytes;
  // The bytes marked as saying only when the file was made (OutputFile::MarkStamp).
  std::vector<std::pair<uint64_t, size_t>> stamps;
  bool closed = false;
  std::optional<ErrorCode> failCloseWith;  // the error Close raises, none for none
};

class FakeOutputFile : public OutputFile {
 public:
  explicit FakeOutputFile(FakeFileRecord& record) : record_(record) {}
  void Write(std::string_view bytes) override { record_.bytes.append(bytes); }
  void MarkStamp(uint64_t offset, size_t size) override {
    record_.stamps.emplace_back(offset, size);
  }
  void Close() override {
    record_.closed = true;
    if (record_.failCloseWith) throw RunError(*record_.failCloseWith);
  }

 private:
  FakeFileRecord& record_;
};

}  // namespace bbs

#endif  // TESTING_FAKE_OUTPUT_FILE_H_
