// In-memory stand-ins for the files of a bulletin run, for tests that need no disk.
//
// FakeOutputFile and FakePrinter record what they were given and can be told to fail; the text
// to read is a MemoryInputFile (textscreen/testing/memory_input_file.h).
#ifndef GENERATOR_TESTS_FAKE_FILES_H_
#define GENERATOR_TESTS_FAKE_FILES_H_

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "textscreen/error_codes.h"
#include "textscreen/file_system.h"
#include "textscreen/testing/memory_input_file.h"

namespace bbs {

// A text made up on the fly: a line of `length` copies of `fill`, then `rest`. Holds nothing
// of the long line, so a test can feed hundreds of megabytes.
class LongLineInputFile : public InputFile {
 public:
  LongLineInputFile(size_t length, char fill, std::string rest)
      : length_(length), fill_(fill), rest_(std::move(rest)) {}

  size_t Read(char* buffer, size_t size) override {
    if (pos_ < length_) {
      size_t n = std::min(size, length_ - pos_);
      std::memset(buffer, fill_, n);
      pos_ += n;
      return n;
    }
    size_t offset = pos_ - length_;
    size_t n = std::min(size, rest_.size() - offset);
    std::memcpy(buffer, rest_.data() + offset, n);
    pos_ += n;
    return n;
  }

 private:
  size_t length_;
  char fill_;
  std::string rest_;
  size_t pos_ = 0;
};

// What an output file received and whether it was closed.
struct FakeFileRecord {
  std::string bytes;
  bool closed = false;
  bool committed = false;
  int fail_close_with = 0;  // a RunError code for Close, 0 for none
};

class FakeOutputFile : public OutputFile {
 public:
  explicit FakeOutputFile(FakeFileRecord& record) : record_(record) {}
  void Write(std::string_view bytes) override { record_.bytes.append(bytes); }
  void Close() override {
    record_.closed = true;
    if (record_.fail_close_with != 0) throw RunError(record_.fail_close_with);
  }
  void Commit() override { record_.committed = true; }

 private:
  FakeFileRecord& record_;
};

// A printer and nothing else: every other file operation is a fault of the test.
class FakePrinter : public FileSystem {
 public:
  std::unique_ptr<InputFile> OpenInput(const std::string&, InputKind) override {
    return Unused<std::unique_ptr<InputFile>>();
  }
  void ClaimWorkingDirectory(const std::string&, DirectoryUser) override { Unused<void>(); }
  std::unique_ptr<OutputFile> CreateOutput(const std::string&) override {
    return Unused<std::unique_ptr<OutputFile>>();
  }
  void ReplaceFile(const std::string&, std::string_view) override { Unused<void>(); }
  void PrinterWrite(std::string_view text, bool end_line) override {
    printed += text;
    if (end_line) printed += "\r\n";
  }
  void FlushPrinter() override { ++flushes; }
  CopyResult CopyFiles(const std::vector<std::string>&, const std::string&) override {
    return Unused<CopyResult>();
  }
  std::string CurrentDirectory() override { return Unused<std::string>(); }
  void ChangeDirectory(const std::string&) override { Unused<void>(); }
  void MakeDirectory(const std::string&) override { Unused<void>(); }
  void DeleteFile(const std::string&) override { Unused<void>(); }

  std::string printed;
  int flushes = 0;

 private:
  template <typename T>
  static T Unused() {
    throw RunError(kUnexpectedError);
  }
};

}  // namespace bbs

#endif  // GENERATOR_TESTS_FAKE_FILES_H_
