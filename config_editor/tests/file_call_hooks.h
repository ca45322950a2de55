// File systems in front of the real one that run a hook before one of its calls, each overriding
// only that call: to fail it with an error number a test cannot bring about on the host (a full
// disk, a directory a root user cannot be kept out of), or to change the disk behind the
// editor's back.
#ifndef CONFIG_EDITOR_TESTS_FILE_CALL_HOOKS_H_
#define CONFIG_EDITOR_TESTS_FILE_CALL_HOOKS_H_

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "host/run_error.h"
#include "testing/forwarding_file_system.h"

namespace bbs {

// Runs before the call with the path it was given.
using PathHook = std::function<void(const std::string& path)>;

inline bool EndsWith(const std::string& path, const std::string& suffix) {
  return path.size() >= suffix.size() &&
         path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// Fails every path that ends in suffix with code.
inline PathHook FailPathsEndingIn(std::string suffix, ErrorCode code) {
  return [suffix = std::move(suffix), code](const std::string& path) {
    if (EndsWith(path, suffix)) throw RunError(code);
  };
}

class BeforeReplaceFile : public ForwardingFileSystem {
 public:
  BeforeReplaceFile(FileSystem& real, PathHook hook)
      : ForwardingFileSystem(real), hook_(std::move(hook)) {}
  void ReplaceFile(const std::string& path, std::string_view content) override {
    hook_(path);
    ForwardingFileSystem::ReplaceFile(path, content);
  }

 private:
  PathHook hook_;
};

class BeforeMakeDirectory : public ForwardingFileSystem {
 public:
  BeforeMakeDirectory(FileSystem& real, PathHook hook)
      : ForwardingFileSystem(real), hook_(std::move(hook)) {}
  void MakeDirectory(const std::string& path) override {
    hook_(path);
    ForwardingFileSystem::MakeDirectory(path);
  }

 private:
  PathHook hook_;
};

class BeforeOpenInput : public ForwardingFileSystem {
 public:
  BeforeOpenInput(FileSystem& real, PathHook hook)
      : ForwardingFileSystem(real), hook_(std::move(hook)) {}
  std::unique_ptr<InputFile> OpenInput(const std::string& path, InputKind kind) override {
    hook_(path);
    return ForwardingFileSystem::OpenInput(path, kind);
  }

 private:
  PathHook hook_;
};

}  // namespace bbs

#endif  // CONFIG_EDITOR_TESTS_FILE_CALL_HOOKS_H_
