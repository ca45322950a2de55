// A drive C: in memory, for running the configuration editor on any keys without touching the
// disk: files and directories by DOS path (either separator, letters in any case), a current
// directory, and every other drive unavailable as an unmapped one is.
#ifndef FUZZ_MEMORY_DISK_H_
#define FUZZ_MEMORY_DISK_H_

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "textscreen/dos_text.h"
#include "textscreen/error_codes.h"
#include "textscreen/file_system.h"
#include "textscreen/testing/memory_input_file.h"

namespace bbs {

class MemoryDisk : public FileSystem {
 public:
  MemoryDisk() { directories_.insert("C:"); }

  // Paths as the editor names them, made whole: "C:\BBS\BRAVIK.CFG".
  void AddDirectory(const std::string& path) { directories_.insert(Key(path)); }
  void PutFile(const std::string& path, std::string content) { files_[Key(path)] = content; }
  const std::string* File(const std::string& path) const {
    auto found = files_.find(Key(path));
    return found == files_.end() ? nullptr : &found->second;
  }

  std::unique_ptr<InputFile> OpenInput(const std::string& path, InputKind) override {
    const std::string key = Key(path);
    if (directories_.count(key)) throw RunError(kPathFileAccessError);
    auto found = files_.find(key);
    if (found == files_.end()) {
      throw RunError(directories_.count(Parent(key)) ? kFileNotFound : kPathNotFound);
    }
    return std::make_unique<MemoryInputFile>(found->second);
  }

  std::unique_ptr<OutputFile> CreateOutput(const std::string&) override {
    throw RunError(kUnexpectedError);  // the editor writes whole files only
  }

  void ReplaceFile(const std::string& path, std::string_view content) override {
    const std::string key = CheckedNewEntry(path);
    files_[key] = std::string(content);
  }

  // One process works on the disk: nobody else can hold a directory.
  void ClaimWorkingDirectory(const std::string&, DirectoryUser) override {}

  CopyResult CopyFiles(const std::vector<std::string>&, const std::string&) override {
    return CopyResult::kFailed;
  }

  std::string CurrentDirectory() override { return current_ == "C:" ? "C:\\" : current_; }
  void ChangeDirectory(const std::string& path) override {
    const std::string key = Key(path);
    if (!directories_.count(key)) throw RunError(kPathNotFound);
    current_ = key;
  }
  void MakeDirectory(const std::string& path) override {
    const std::string key = CheckedNewEntry(path);
    if (files_.count(key)) throw RunError(kPathFileAccessError);
    directories_.insert(key);
  }
  void DeleteFile(const std::string& path) override {
    if (files_.erase(Key(path)) == 0) throw RunError(kFileNotFound);
  }

 private:
  // The whole upper-case path with backslashes and no trailing one; the root is "C:". A drive
  // other than C: raises 68.
  std::string Key(const std::string& path) const {
    std::string p = path;
    for (char& ch : p) {
      if (ch == '/') ch = '\\';
      ch = DosUpper(ch);
    }
    if (p.size() >= 2 && p[1] == ':') {
      if (p[0] != 'C') throw RunError(kDeviceUnavailable);
      p.erase(0, 2);
      if (p.empty()) return "C:";  // "C:" alone is drive C's current directory; here its root
      if (p[0] != '\\') p = "\\" + p;
      p = "C:" + p;
    } else if (p.empty() || p[0] != '\\') {
      p = current_ + (p.empty() ? "" : "\\" + p);
    } else {
      p = "C:" + p;
    }
    while (p.size() > 2 && p.back() == '\\') p.pop_back();
    return p;
  }

  static std::string Parent(const std::string& key) {
    const size_t slash = key.find_last_of('\\');
    return slash == std::string::npos ? std::string("C:") : key.substr(0, slash);
  }

  // A file or directory to be made: its parent must exist, and no directory may stand there.
  std::string CheckedNewEntry(const std::string& path) const {
    const std::string key = Key(path);
    if (key == "C:" || directories_.count(key)) throw RunError(kPathFileAccessError);
    if (!directories_.count(Parent(key))) throw RunError(kPathNotFound);
    return key;
  }

  std::map<std::string, std::string> files_;
  std::set<std::string> directories_;
  std::string current_ = "C:";
};

}  // namespace bbs

#endif  // FUZZ_MEMORY_DISK_H_
