/*
 * Keeps a disk as maps and sets whose keys are the whole paths that Key makes, so lookups compare
 * plain strings. New content goes from CreateOutput into an Output, which gathers bytes apart from
 * the disk; PutInPlace copies them into files and returns a Written, and CopyFiles copies from
 * that. An Output must therefore be put in place, on the disk that made it, before its bytes can
 * be seen or copied. PutInPlace and CopyFiles check the whole list before they change the first
 * file.
 */
#include "testing/memory_file_system.h"

#include <utility>

#include "host/files/dos_path.h"
#include "host/files/same_bytes.h"
#include "host/run_error.h"
#include "testing/memory_input_file.h"
#include "text/dos_text.h"

namespace bbs {
namespace {

// C:\NEWS.TXT gives C:, the root. A key without a backslash is a drive alone and is its own
// parent.
std::string ParentKey(const std::string& key) {
  const size_t slash = key.find_last_of('\\');
  return slash == std::string::npos ? key.substr(0, 2) : key.substr(0, slash);
}

std::string NameOf(const std::string& key) {
  const size_t slash = key.find_last_of('\\');
  return slash == std::string::npos ? std::string() : key.substr(slash + 1);
}

// Whether a and b are the same bytes but in the stamps.
bool SameButStamps(const std::string& a, const std::string& b, const Stamps& stamps) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    bool stamped = false;
    // A stamp covers offset up to but not including offset + size: offset 10 and size 4 excuse
    // bytes 10 to 13. The list is searched anew for each differing byte, so stamps may stand in
    // any order or overlap.
    for (const Stamp& stamp : stamps)
      stamped = stamped || (i >= stamp.offset && i < stamp.offset + stamp.size);
    if (!stamped) return false;
  }
  return true;
}

// A failure named by the file, as the host names it.
RunError Fault(ErrorCode code, const std::string& path) {
  return RunError(code, DosFileName(path));
}

}  // namespace

// A new file beside the old one, as the host writes it: its bytes take the place of the old file
// (or of its absence) only at PutInPlace, and a file dropped before that leaves the old one whole.
class MemoryFileSystem::Output : public OutputFile {
 public:
  Output(MemoryFileSystem& disk, std::string path, std::string key, size_t room)
      : disk_(disk), path_(std::move(path)), key_(std::move(key)), room_(room) {}
  // A full disk takes what fits, as a real one does, and then fails.
  void Write(std::string_view bytes) override {
    // With room 5 and "abc" written, "defg" would make 7 bytes, so "de" is kept and the write
    // fails. A write that ends exactly at the limit passes. content_ never grows beyond room_, so
    // the subtraction cannot wrap.
    if (room_ != std::string::npos && content_.size() + bytes.size() > room_) {
      content_ += bytes.substr(0, room_ - content_.size());
      throw RunError(ErrorCode::DiskFull, DosFileName(path_));
    }
    content_ += bytes;
  }
  void Close() override {}
  void MarkStamp(uint64_t offset, size_t size) override { stamps_.push_back({offset, size}); }

  const MemoryFileSystem& disk() const { return disk_; }
  const std::string& path() const { return path_; }
  const std::string& key() const { return key_; }
  const std::string& content() const { return content_; }
  const Stamps& stamps() const { return stamps_; }

 private:
  MemoryFileSystem& disk_;
  std::string path_;  // as the program named the file, for its errors
  std::string key_;
  size_t room_;
  std::string content_;
  Stamps stamps_;
};

// What a new file held when it took its place.
class MemoryFileSystem::Written : public WrittenFile {
 public:
  // Owns its bytes, so it outlives the Output and stays the same when files changes later.
  Written(std::string path, std::string key, std::string content, Stamps stamps)
      : path_(std::move(path)),
        key_(std::move(key)),
        content_(std::move(content)),
        stamps_(std::move(stamps)) {}
  const std::string& path() const override { return path_; }
  const std::string& key() const { return key_; }
  const std::string& content() const { return content_; }
  const Stamps& stamps() const { return stamps_; }

 private:
  std::string path_;
  std::string key_;
  std::string content_;
  Stamps stamps_;
};

// Folds slashes and case first, so the tests below need to look only for a backslash and an
// upper-case drive. With C:\WORK current, "news.txt" gives C:\WORK\NEWS.TXT and "/news.txt" gives
// C:\NEWS.TXT.
std::string MemoryFileSystem::Key(const std::string& path) const {
  std::string p = path;
  for (char& ch : p) {
    if (ch == '/') ch = '\\';
    ch = DosUpper(ch);
  }
  if (p.size() >= 2 && p[1] == ':') {
    if (p[0] != 'C' && !everyDirectoryExists) throw Fault(ErrorCode::DeviceUnavailable, path);
    const std::string drive = p.substr(0, 2);
    p.erase(0, 2);
    if (p.empty()) return drive;  // a drive alone is its current directory; here its root
    if (p[0] != '\\') p = "\\" + p;
    p = drive + p;
  } else if (p.empty() || p[0] != '\\') {
    p = current_ + (p.empty() ? "" : "\\" + p);
  } else {
    p = current_.substr(0, 2) + p;
  }
  while (p.size() > 2 && p.back() == '\\') p.pop_back();
  return p;
}

// The pointer leads into files: it sees a later replacement of the content and dies with the
// entry. An unavailable drive throws instead of giving null.
const std::string* MemoryFileSystem::File(const std::string& path) const {
  auto found = files.find(Key(path));
  return found == files.end() ? nullptr : &found->second;
}

bool MemoryFileSystem::IsDirectory(const std::string& key) const {
  if (key.size() == 2 || directories_.count(key)) return true;
  // A name held by a file is no directory, so nothing can be created below a file even when every
  // other directory exists.
  return everyDirectoryExists && !files.count(key);
}

std::string MemoryFileSystem::NewEntryKey(const std::string& path) const {
  const std::string key = Key(path);
  // Asks directories_ and not IsDirectory, which, while every directory exists, holds for each
  // free name and would refuse all new files. A file already there is let through; the caller
  // decides about it.
  if (key.size() == 2 || directories_.count(key)) throw Fault(ErrorCode::PathFileAccessError, path);
  if (!IsDirectory(ParentKey(key))) throw Fault(ErrorCode::PathNotFound, path);
  return key;
}

std::unique_ptr<InputFile> MemoryFileSystem::OpenInput(const std::string& path, InputKind) {
  // Noted before the path is checked, so failed attempts are listed too.
  opened.push_back(path);
  const std::string key = Key(path);
  auto found = files.find(key);
  if (found != files.end()) return std::make_unique<MemoryInputFile>(found->second);
  if (key.size() == 2 || directories_.count(key)) throw Fault(ErrorCode::PathFileAccessError, path);
  throw Fault(IsDirectory(ParentKey(key)) ? ErrorCode::FileNotFound : ErrorCode::PathNotFound,
              path);
}

std::unique_ptr<OutputFile> MemoryFileSystem::CreateOutput(const std::string& path) {
  const std::string key = NewEntryKey(path);
  if (readOnly.count(key)) throw Fault(ErrorCode::PathFileAccessError, path);
  auto limit = room.find(key);
  return std::make_unique<Output>(*this, path, key,
                                  limit == room.end() ? std::string::npos : limit->second);
}

void MemoryFileSystem::ReplaceFile(const std::string& path, std::string_view content) {
  const std::string key = NewEntryKey(path);
  if (readOnly.count(key)) throw Fault(ErrorCode::PathFileAccessError, path);
  files[key] = std::string(content);
}

std::vector<std::unique_ptr<WrittenFile>> MemoryFileSystem::PutInPlace(
    const std::vector<OutputFile*>& made) {
  std::vector<const Output*> outputs;
  for (OutputFile* file : made) {
    // The whole list is checked before the first file is placed, so a null pointer or another
    // disk's file leaves files untouched.
    const auto* output = dynamic_cast<const Output*>(file);
    if (output == nullptr || &output->disk() != this) throw RunError(ErrorCode::UnexpectedError);
    outputs.push_back(output);
  }
  std::vector<std::unique_ptr<WrittenFile>> written;
  for (const Output* output : outputs) {
    const std::string* present = File(output->key());
    if (present != nullptr && SameButStamps(*present, output->content(), output->stamps())) {
      kept.push_back(output->key());
    } else {
      files[output->key()] = output->content();
      committed.push_back(output->key());
    }
    // Taken from files and not from the Output: for a kept file the present bytes, with their
    // older stamps, are what the name holds, and CopyFiles is to copy those.
    written.push_back(std::make_unique<Written>(output->path(), output->key(), *File(output->key()),
                                                output->stamps()));
  }
  return written;
}

std::vector<std::string> MemoryFileSystem::DirectoryNames(const std::string& directory) {
  std::vector<std::string> names;
  const std::string key = Key(directory);
  if (!IsDirectory(key)) return names;
  const std::string prefix = key + "\\";
  for (const auto& [file, content] : files) {
    if (file.starts_with(prefix) && file.find('\\', prefix.size()) == std::string::npos)
      names.push_back(file.substr(prefix.size()));
  }
  return names;
}

CopyResult MemoryFileSystem::CopyFiles(const std::vector<FileCopy>& copies,
                                       const std::string& directory) {
  std::map<std::string, std::string> made;
  try {
    const std::string into = Key(directory);
    if (!IsDirectory(into)) return CopyResult::Failed;
    for (const FileCopy& copy : copies) {
      const auto* written = dynamic_cast<const Written*>(copy.file);
      if (written == nullptr) return CopyResult::Failed;
      // Names in memory have no case: a given name is found as DOS would find it.
      const std::string target =
          into + "\\" +
          (copy.exactName.empty() ? NameOf(written->key()) : DosUpperCase(copy.exactName));
      // The written file itself needs no copy; nor does a file there that holds its bytes (but
      // for the stamps), unless it is read-only.
      const std::string* there = File(target);
      const bool same =
          there != nullptr && SameButStamps(*there, written->content(), written->stamps());
      // Comes before the read-only test, so a read-only file can be its own target, while a
      // read-only copy elsewhere fails even when its bytes match.
      if (same && target == written->key()) continue;
      if (readOnly.count(target) || directories_.count(target)) return CopyResult::Failed;
      if (same) continue;
      made[target] = written->content();
    }
  } catch (const RunError&) {
    return CopyResult::Failed;  // a drive that is not there
  }
  for (auto& [target, content] : made) files[target] = content;
  // made stays empty when each copy was in place already, and for an empty list.
  return made.empty() ? CopyResult::SameFile : CopyResult::Delivered;
}

std::optional<HostCause> MemoryFileSystem::CopyObstacle(const std::string& directory,
                                                        const std::vector<PlannedCopy>& copies) {
  try {
    const std::string into = Key(directory);
    if (!IsDirectory(into)) return HostCause{directory, 0, "no such directory"};
    for (const PlannedCopy& copy : copies) {
      // Builds the target as CopyFiles does, but from planned names, as there is no Written to
      // ask.
      const std::string target =
          into + "\\" + DosUpperCase(copy.exactName.empty() ? copy.ownName : copy.exactName);
      if (readOnly.count(target)) return HostCause{target, 0, "read-only file"};
      if (directories_.count(target)) return HostCause{target, 0, "a directory in its place"};
    }
  } catch (const RunError&) {
    return HostCause{directory, 0, "drive unavailable"};
  }
  return std::nullopt;
}

std::string MemoryFileSystem::CurrentDirectory() {
  // The root is stored as C: but told as C:\; other directories have no trailing backslash.
  return current_.size() == 2 ? current_ + "\\" : current_;
}

void MemoryFileSystem::ChangeDirectory(const std::string& path) {
  const std::string key = Key(path);
  if (!IsDirectory(key)) throw Fault(ErrorCode::PathNotFound, path);
  current_ = key;
}

void MemoryFileSystem::MakeDirectory(const std::string& path) {
  const std::string key = NewEntryKey(path);
  if (files.count(key)) throw Fault(ErrorCode::PathFileAccessError, path);
  directories_.insert(key);
}

void MemoryFileSystem::DeleteFile(const std::string& path) {
  if (files.erase(Key(path)) == 0) throw Fault(ErrorCode::FileNotFound, path);
}

std::vector<std::string> MemoryFileSystem::HoldWorkingDirectory(const std::string& directory) {
  held.push_back(directory);
  return holdWarnings;
}

void MemoryFileSystem::ClaimWorkingDirectory(const std::string& directory, DirectoryUser) {
  // A refused claim is not noted. A granted one is noted as spelled, not as a key.
  if (heldElsewhere) throw RunError(ErrorCode::PathFileAccessError);
  claimed.push_back(directory);
}

}  // namespace bbs
