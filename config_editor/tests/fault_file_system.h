// A file system in front of the real one that runs a hook before chosen operations: to fail them
// with an error number a test cannot bring about on the host (a full disk, a directory a root
// user cannot be kept out of), or to change the disk behind the editor's back.
#ifndef CONFIG_EDITOR_TESTS_FAULT_FILE_SYSTEM_H_
#define CONFIG_EDITOR_TESTS_FAULT_FILE_SYSTEM_H_

#include <functional>
#include <string>

#include "textscreen/error_codes.h"
#include "textscreen/file_system.h"

namespace bbs::testing {

class FaultFileSystem : public FileSystem {
 public:
  enum class Operation { kReplaceFile, kMakeDirectory, kOpenInput, kClaimWorkingDirectory };

  using Hook = std::function<void(Operation operation, const std::string& path)>;

  FaultFileSystem(FileSystem& real, Hook before) : real_(real), before_(std::move(before)) {}
  // Fails operation on every path that ends in path_suffix with code.
  FaultFileSystem(FileSystem& real, Operation operation, std::string path_suffix, int code)
      : real_(real), before_([=](Operation op, const std::string& path) {
          if (op == operation && EndsWith(path, path_suffix)) throw RunError(code);
        }) {}

  static bool EndsWith(const std::string& path, const std::string& suffix) {
    return path.size() >= suffix.size() &&
           path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
  }

  std::unique_ptr<InputFile> OpenInput(const std::string& path, InputKind kind) override {
    before_(Operation::kOpenInput, path);
    return real_.OpenInput(path, kind);
  }
  void ClaimWorkingDirectory(const std::string& directory, DirectoryUser user) override {
    before_(Operation::kClaimWorkingDirectory, directory);
    real_.ClaimWorkingDirectory(directory, user);
  }
  std::unique_ptr<OutputFile> CreateOutput(const std::string& path) override {
    return real_.CreateOutput(path);
  }
  void ReplaceFile(const std::string& path, std::string_view content) override {
    before_(Operation::kReplaceFile, path);
    real_.ReplaceFile(path, content);
  }
  CopyResult CopyFiles(const std::vector<std::string>& sources,
                       const std::string& directory) override {
    return real_.CopyFiles(sources, directory);
  }
  std::string CurrentDirectory() override { return real_.CurrentDirectory(); }
  void ChangeDirectory(const std::string& path) override { real_.ChangeDirectory(path); }
  void MakeDirectory(const std::string& path) override {
    before_(Operation::kMakeDirectory, path);
    real_.MakeDirectory(path);
  }
  void DeleteFile(const std::string& path) override { real_.DeleteFile(path); }

 private:
  FileSystem& real_;
  Hook before_;
};

}  // namespace bbs::testing

#endif  // CONFIG_EDITOR_TESTS_FAULT_FILE_SYSTEM_H_
