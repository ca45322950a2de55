#include "textscreen/host_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "textscreen/error_codes.h"
#include "textscreen/host_errors.h"
#include "textscreen/host_file_handles.h"
#include "textscreen/replace_by_rename.h"

namespace bbs {
namespace {

constexpr char kDefaultPrinter[] = "/dev/lp0";

// A resolved path that can be used at all: the drive exists. Raises 68 otherwise.
HostPath Reachable(HostPath path) {
  if (path.drive_unavailable) throw RunError(kDeviceUnavailable);
  return path;
}

// Raises for a file that is to be read or removed: a missing directory on the way is 76. The
// directory that holds the file is looked at too: a drive's directory or the target of a link
// may be gone although the path's names were all found.
[[noreturn]] void RaiseForExistingFile(int err, const HostPath& path) {
  struct stat info;
  if (err == ENOENT && (path.directory_missing || stat(path.directory.c_str(), &info) != 0)) {
    throw RunError(kPathNotFound);
  }
  RaiseForErrno(err);
}

// Raises for a file that is to be created: ENOENT can only mean its directory is missing.
[[noreturn]] void RaiseForNewFile(int err) {
  if (err == ENOENT) throw RunError(kPathNotFound);
  RaiseForErrno(err);
}

bool IsReadOnlyFile(const struct stat& info) {
  return S_ISREG(info.st_mode) && (info.st_mode & 0222) == 0;
}

// The checks before a file is written anew at path; follow says whether a link there is written
// through (CreateOutput) or replaced (ReplaceFile).
void CheckWritableTarget(const HostPath& path, bool follow) {
  if (path.directory_missing) throw RunError(kPathNotFound);
  if (path.name.empty()) throw RunError(kPathFileAccessError);  // a root is a directory
  struct stat info;
  int found = follow ? stat(path.path.c_str(), &info) : lstat(path.path.c_str(), &info);
  if (found == 0 && IsReadOnlyFile(info)) throw RunError(kPathFileAccessError);
}

int CopyFd(int from, int to) {
  std::vector<char> buffer(HostOutputFile::kBlockSize);
  for (;;) {
    ssize_t n = read(from, buffer.data(), buffer.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return 0;
    if (int err = WriteAllToFd(to, std::string_view(buffer.data(), static_cast<size_t>(n)))) {
      return err;
    }
  }
}

}  // namespace

struct HostFileSystem::CopyTarget {
  std::string source_path;
  std::string directory;
  std::string name;
  struct stat source_info;
};

HostFileSystem::HostFileSystem(const Environment& env) : env_(env), resolver_(env) {}

HostFileSystem::~HostFileSystem() = default;

std::unique_ptr<InputFile> HostFileSystem::OpenInput(const std::string& path, InputKind kind) {
  const HostPath host = Reachable(resolver_.Resolve(path));
  const bool regular_only = kind != InputKind::kAnyFile;
  const bool follow_links = kind != InputKind::kOwnFile;
  // A settings file that is no regular file is refused before it is opened: opening a device can
  // do things of its own. The check after the open is the one that counts.
  struct stat info;
  if (regular_only && stat(host.path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    throw RunError(kPathFileAccessError);
  }
  // Without O_NONBLOCK a FIFO that took the file's place would hold the open until a writer came.
  int flags = O_RDONLY | O_NOCTTY | O_CLOEXEC | (follow_links ? 0 : O_NOFOLLOW) |
              (regular_only ? O_NONBLOCK : 0);
  int fd = open(host.path.c_str(), flags);
  if (fd < 0) {
    if (errno == ELOOP && !follow_links) throw RunError(kPathFileAccessError);
    RaiseForExistingFile(errno, host);
  }
  if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode) || (regular_only && !S_ISREG(info.st_mode))) {
    close(fd);
    throw RunError(kPathFileAccessError);
  }
  return std::make_unique<HostInputFile>(fd);
}

std::unique_ptr<OutputFile> HostFileSystem::CreateOutput(const std::string& path) {
  const HostPath host = Reachable(resolver_.Resolve(path));
  CheckWritableTarget(host, true);
  int fd = open(host.path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) RaiseForNewFile(errno);
  return std::make_unique<HostOutputFile>(fd);
}

void HostFileSystem::ReplaceFile(const std::string& path, std::string_view content) {
  const HostPath host = Reachable(resolver_.Resolve(path));
  CheckWritableTarget(host, false);
  int err = ReplaceByRename(host.directory, host.name,
                            [content](int fd) { return WriteAllToFd(fd, content); });
  if (err != 0) RaiseForNewFile(err);
}

void HostFileSystem::PrinterWrite(std::string_view text, bool end_line) {
  if (!printer_) {
    std::string device = env_.Get("BRAVIK_PRINTER");
    printer_ = std::make_unique<HostPrinter>(device.empty() ? kDefaultPrinter : device);
  }
  printer_->Write(text, end_line);
}

void HostFileSystem::FlushPrinter() {
  if (printer_) printer_->Flush();
}

bool HostFileSystem::FindCopyTarget(const std::string& source, const std::string& directory,
                                    CopyTarget* target) const {
  HostPath from = resolver_.Resolve(source);
  if (from.drive_unavailable || from.name.empty()) return false;
  if (stat(from.path.c_str(), &target->source_info) != 0) return false;
  HostPath into = resolver_.Resolve(directory);
  if (into.drive_unavailable) return false;
  struct stat info;
  if (stat(into.path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  target->source_path = from.path;
  target->directory = into.path;
  // The source's name as it stands on disk, or the entry of the directory that DOS would take
  // for it, so that a copy replaces "news.ans" instead of adding "NEWS.ANS" beside it.
  target->name = FindDirectoryEntry(into.path, from.name).value_or(from.name);
  return true;
}

bool HostFileSystem::IsSameFile(const std::string& source, const std::string& directory) {
  try {
    CopyTarget target;
    if (!FindCopyTarget(source, directory, &target)) return false;
    struct stat info;
    if (stat(JoinHostPath(target.directory, target.name).c_str(), &info) != 0) return false;
    return info.st_dev == target.source_info.st_dev && info.st_ino == target.source_info.st_ino;
  } catch (...) {
    return false;
  }
}

bool HostFileSystem::CopyFile(const std::string& source, const std::string& directory) {
  try {
    return CopyInto(source, directory);
  } catch (...) {
    return false;
  }
}

bool HostFileSystem::CopyInto(const std::string& source, const std::string& directory) const {
  CopyTarget target;
  if (!FindCopyTarget(source, directory, &target)) return false;
  if (!S_ISREG(target.source_info.st_mode)) return false;
  struct stat old_file;
  if (stat(JoinHostPath(target.directory, target.name).c_str(), &old_file) == 0) {
    if (old_file.st_dev == target.source_info.st_dev &&
        old_file.st_ino == target.source_info.st_ino) {
      return false;  // onto the source itself: nothing to do, and nothing delivered
    }
    if (IsReadOnlyFile(old_file)) return false;
  }
  int from = open(target.source_path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
  if (from < 0) return false;
  int err = ReplaceByRename(target.directory, target.name, [from](int to) { return CopyFd(from, to); });
  close(from);
  return err == 0;
}

std::string HostFileSystem::CurrentDirectory() {
  std::vector<char> buffer(4096);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) RaiseForErrno(errno);
    buffer.resize(buffer.size() * 2);
  }
  return buffer.data();
}

void HostFileSystem::ChangeDirectory(const std::string& path) {
  const HostPath host = Reachable(resolver_.Resolve(path));
  if (chdir(host.path.c_str()) != 0) throw RunError(kPathNotFound);
}

void HostFileSystem::MakeDirectory(const std::string& path) {
  const HostPath host = Reachable(resolver_.Resolve(path));
  if (host.directory_missing) throw RunError(kPathNotFound);
  if (host.name.empty()) throw RunError(kPathFileAccessError);  // a root always exists
  // An existing name is EEXIST (75); a full disk or a bad name keeps its own number.
  if (mkdir(host.path.c_str(), 0777) != 0) RaiseForNewFile(errno);
}

void HostFileSystem::DeleteFile(const std::string& path) {
  const HostPath host = Reachable(resolver_.Resolve(path));
  if (unlink(host.path.c_str()) != 0) RaiseForExistingFile(errno, host);
}

void HostFileSystem::ClaimWorkingDirectory(const std::string& directory, DirectoryUser user) {
  const HostPath host = resolver_.Resolve(directory);
  if (host.drive_unavailable || host.directory_missing) return;
  claim_ = std::make_unique<HostDirectoryClaim>(host.path, user == DirectoryUser::kGenerator ? 0 : 1);
}

}  // namespace bbs
