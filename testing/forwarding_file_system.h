// A file system that passes every call on to another one, HostFileSystem or MemoryFileSystem.
//
// A fault double derives from it and overrides only the call it breaks: to fail it with an error
// number that a test cannot bring about on the host (a full disk, a directory that a root user
// cannot be kept out of), to note it, or to change the disk behind the program's back first.
#ifndef TESTING_FORWARDING_FILE_SYSTEM_H_
#define TESTING_FORWARDING_FILE_SYSTEM_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/files/file_system.h"

namespace bbs {

class ForwardingFileSystem : public FileSystem {
 public:
  explicit ForwardingFileSystem(FileSystem& wrapped) : wrapped_(wrapped) {}

  std::unique_ptr<InputFile> OpenInput(const std::string& path,
                                       InputKind kind = InputKind::AnyFile) override {
    return wrapped_.OpenInput(path, kind);
  }
  std::unique_ptr<OutputFile> CreateOutput(const std::string& path) override {
    return wrapped_.CreateOutput(path);
  }
  void ReplaceFile(const std::string& path, std::string_view content) override {
    wrapped_.ReplaceFile(path, content);
  }
  using FileSystem::PutInPlace;
  std::vector<std::unique_ptr<WrittenFile>> PutInPlace(
      const std::vector<OutputFile*>& files) override {
    return wrapped_.PutInPlace(files);
  }
  CopyResult CopyFiles(const std::vector<FileCopy>& copies, const std::string& directory) override {
    return wrapped_.CopyFiles(copies, directory);
  }
  std::optional<HostCause> CopyObstacle(const std::string& directory,
                                        const std::vector<PlannedCopy>& copies) override {
    return wrapped_.CopyObstacle(directory, copies);
  }
  std::vector<std::string> DirectoryNames(const std::string& directory) override {
    return wrapped_.DirectoryNames(directory);
  }
  std::string CurrentDirectory() override { return wrapped_.CurrentDirectory(); }
  void ChangeDirectory(const std::string& path) override { wrapped_.ChangeDirectory(path); }
  void MakeDirectory(const std::string& path) override { wrapped_.MakeDirectory(path); }
  void DeleteFile(const std::string& path) override { wrapped_.DeleteFile(path); }
  std::vector<std::string> HoldWorkingDirectory(const std::string& directory) override {
    return wrapped_.HoldWorkingDirectory(directory);
  }
  void SettleDirectory(const std::string& directory) override {
    wrapped_.SettleDirectory(directory);
  }
  void SettleDirectoryOf(const std::string& path) override { wrapped_.SettleDirectoryOf(path); }
  void ClaimWorkingDirectory(const std::string& directory, DirectoryUser user) override {
    wrapped_.ClaimWorkingDirectory(directory, user);
  }

  FileSystem& wrapped() { return wrapped_; }

 private:
  FileSystem& wrapped_;
};

}  // namespace bbs

#endif  // TESTING_FORWARDING_FILE_SYSTEM_H_
