// An in-memory file system for driving the generator in tests: files by the exact path the
// program names, files that refuse to be replaced, a disk that fills up, a working directory
// that another run holds.
#ifndef GENERATOR_TESTS_FAKE_FILE_SYSTEM_H_
#define GENERATOR_TESTS_FAKE_FILE_SYSTEM_H_

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "textscreen/error_codes.h"
#include "textscreen/file_system.h"
#include "textscreen/testing/memory_input_file.h"

namespace bbs {

class FakeFileSystem : public FileSystem {
 public:
  std::map<std::string, std::string> files;
  std::set<std::string> read_only;
  // Bytes a file may hold before writing to it fails with kDiskFull; no entry: no limit.
  std::map<std::string, size_t> room;
  std::vector<std::string> opened;  // every path opened for reading, in order
  std::vector<std::string> claimed;  // every working directory claimed, in order
  bool held_elsewhere = false;       // another process of the same kind holds the directory

  std::unique_ptr<InputFile> OpenInput(const std::string& path, InputKind) override {
    opened.push_back(path);
    auto found = files.find(path);
    if (found == files.end()) throw RunError(kFileNotFound);
    return std::make_unique<MemoryInputFile>(found->second);
  }

  void ClaimWorkingDirectory(const std::string& directory, DirectoryUser) override {
    if (held_elsewhere) throw RunError(kPathFileAccessError);
    claimed.push_back(directory);
  }

  std::unique_ptr<OutputFile> CreateOutput(const std::string& path) override {
    if (read_only.count(path)) throw RunError(kPathFileAccessError);
    files[path].clear();
    auto limit = room.find(path);
    return std::make_unique<Output>(files[path],
                                    limit == room.end() ? std::string::npos : limit->second);
  }

  void ReplaceFile(const std::string& path, std::string_view content) override {
    if (read_only.count(path)) throw RunError(kPathFileAccessError);
    files[path] = std::string(content);
  }

  // A copy lands under the directory joined to the file name with a backslash; a missing source
  // fails them all.
  CopyResult CopyFiles(const std::vector<std::string>& sources,
                       const std::string& directory) override {
    std::map<std::string, std::string> copies;
    for (const std::string& source : sources) {
      auto found = files.find(source);
      if (found == files.end()) return CopyResult::kFailed;
      const size_t slash = source.find_last_of('\\');
      const std::string name = slash == std::string::npos ? source : source.substr(slash + 1);
      std::string target = directory;
      if (!target.empty() && target.back() != '\\') target += '\\';
      target += name;
      if (target != source) copies[target] = found->second;
    }
    for (auto& [target, content] : copies) files[target] = content;
    return copies.empty() ? CopyResult::kSameFile : CopyResult::kDelivered;
  }

  std::string CurrentDirectory() override { return "C:\\"; }
  void ChangeDirectory(const std::string&) override {}
  void MakeDirectory(const std::string&) override {}
  void DeleteFile(const std::string& path) override {
    if (files.erase(path) == 0) throw RunError(kFileNotFound);
  }

 private:
  // Buffers everything and hands it over at Close or destruction, as a real file's buffer
  // reaches the disk only then.
  class Output : public OutputFile {
   public:
    Output(std::string& target, size_t room) : target_(target), room_(room) {}
    ~Output() override { Flush(); }
    // A full disk takes what fits, as a real one does, and then fails.
    void Write(std::string_view bytes) override {
      if (room_ != std::string::npos && written_ + bytes.size() > room_) {
        buffer_ += bytes.substr(0, room_ - written_);
        written_ = room_;
        throw RunError(kDiskFull);
      }
      buffer_ += bytes;
      written_ += bytes.size();
    }
    void Close() override { Flush(); }
    // Written in place all along: nothing is left to do.
    void Commit() override {}

   private:
    void Flush() {
      target_ += buffer_;
      buffer_.clear();
    }
    std::string& target_;
    size_t room_;
    std::string buffer_;
    size_t written_ = 0;
  };
};

}  // namespace bbs

#endif  // GENERATOR_TESTS_FAKE_FILE_SYSTEM_H_
