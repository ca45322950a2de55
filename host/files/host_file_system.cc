#include "host/files/host_file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <utility>
#include <vector>

#include "host/files/early_writeback.h"
#include "host/files/host_errors.h"
#include "host/files/host_file_handles.h"
#include "host/files/host_names.h"
#include "host/files/leftover_temporary_files.h"
#include "host/files/replace_by_rename.h"
#include "host/files/replaceable_directories.h"
#include "host/files/room_ahead.h"
#include "host/files/same_bytes.h"
#include "host/files/side_by_side.h"
#include "host/files/trusted_links.h"
#include "host/run_error.h"

namespace bbs {
namespace {

// Every failure below is raised by HostError with the DOS path the program named and the host
// path it met; a failure that the host does not report by an errno is given the errno that means
// the same to the programs (ENODEV for a drive without a directory, ENOTDIR for a directory
// missing on the way, EISDIR for a directory where a file should be, EACCES for a file that may
// not be touched) and its reason in words.

constexpr char kReadOnly[] = "read-only file";
constexpr char kNotRegular[] = "not a regular file";
constexpr char kLinkRefused[] = "a symbolic link of another user, not followed";

// Why a path with a drive letter leads nowhere.
std::string UnmappedDrive(const std::string& dos_path) {
  const std::string drive(1,
                          static_cast<char>(std::toupper(static_cast<unsigned char>(dos_path[0]))));
  return "drive " + drive + ": names no host directory (BRAVIK_DRIVE_" + drive + " is not set)";
}

// The DOS path resolved, when it can be used at all: its drive exists (68 otherwise).
HostPath Reachable(HostPath host, const std::string& dos_path) {
  if (host.driveUnavailable) {
    // No host path to name: the path as written, which the drive letter begins.
    throw RunError(ErrorCodeForErrno(ENODEV), DosFileName(dos_path),
                   HostCause{HostNameFromDos(dos_path), 0, UnmappedDrive(dos_path)});
  }
  return host;
}

// Raises for a file that is to be read or removed: a missing directory on the way is 76. The
// directory that holds the file is looked at too: a drive's directory or the target of a link
// may be gone although the path's names were all found.
[[noreturn]] void RaiseForExistingFile(const std::string& dos_path, int err, const HostPath& path) {
  struct stat info;
  if (err == ENOENT && (path.directoryMissing || stat(path.directory.c_str(), &info) != 0)) {
    throw HostError(dos_path, ENOTDIR, path.shown, ENOENT);
  }
  throw HostError(dos_path, err, path.shown);
}

// Raises for a file that is to be created: ENOENT can only mean its directory is missing.
[[noreturn]] void RaiseForNewFile(const std::string& dos_path, int err,
                                  const std::string& host_path) {
  throw HostError(dos_path, err == ENOENT ? ENOTDIR : err, host_path, err);
}

bool IsDevice(const struct stat& info) { return S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode); }

bool IsReadOnlyFile(const struct stat& info) {
  return S_ISREG(info.st_mode) && (info.st_mode & 0222) == 0;
}

// What would keep a file to be written anew at path through a temporary file from taking the
// name, before its directory is looked up.
void CheckNewFilePath(const std::string& dos_path, const HostPath& path) {
  if (path.directoryMissing) throw HostError(dos_path, ENOTDIR, path.shown, ENOENT);
  if (path.name.empty()) throw HostError(dos_path, EISDIR, path.shown);  // a root is a directory
}

// The same at the name in the directory held: a link, FIFO or device there is replaced, so only
// what is at the name itself counts.
void CheckReplaceableTarget(const std::string& dos_path, const HostPath& path, int directory_fd) {
  struct stat info;
  if (fstatat(directory_fd, path.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) return;
  if (S_ISDIR(info.st_mode)) throw HostError(dos_path, EISDIR, path.shown);
  if (IsReadOnlyFile(info)) throw HostError(dos_path, EACCES, path.shown, kReadOnly);
}

// The copy goes through a buffer of the program that stays in the processor's cache: on ext4 the
// kernel's own copy between files (copy_file_range, a splice page by page) is slower than reading
// and writing such blocks. The source is read from its first byte whatever its descriptor's
// offset. The disk is told to write each step of EarlyWriteback's while the next is copied. The
// room of a copy of some megabytes is taken on the disk for all of its size at once, as the file
// system then spends less on each block than when it finds room block by block (RoomAhead; best
// effort: without it the copy finds its room as it goes, and a disk without room fails the
// writes as before).
int CopyFd(int from, int to, off_t size) {
  constexpr size_t kBuffer = 256 * 1024;
  if (size >= static_cast<off_t>(RoomAhead::kStep)) {
    (void)fallocate(to, FALLOC_FL_KEEP_SIZE, 0, size);
  }
  EarlyWriteback writeback(to);
  std::unique_ptr<char[]> buffer(new char[kBuffer]);
  off_t offset = 0;
  for (;;) {
    ssize_t n = pread(from, buffer.get(), kBuffer, offset);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return 0;
    offset += n;
    if (int err = WriteAllToFd(to, std::string_view(buffer.get(), static_cast<size_t>(n)))) {
      return err;
    }
    writeback.Written(static_cast<uint64_t>(n));
  }
}

bool IsSameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The directory that holds what a DOS path names, found under the rule for links and held
// (O_PATH): what is made there is made in the directory found, whatever its path leads to by
// then. A link on the way that the rule does not follow is PathFileAccessError, a missing
// directory PathNotFound.
class HeldParent {
 public:
  // held is a directory held already (O_PATH), or -1: when it is the one, it is taken as it is.
  HeldParent(const std::string& dos_path, const HostPath& host, int held) {
    if (held >= 0 && host.directory == PathOfDescriptor(held)) {
      fd_ = fcntl(held, F_DUPFD_CLOEXEC, 0);
      if (fd_ < 0) RaiseForNewFile(dos_path, errno, host.shown);
      return;
    }
    const TrustedOpen found = LookUpThroughTrustedLinks(host.directory);
    if (found.linkRefused) throw HostError(dos_path, EACCES, host.shown, kLinkRefused);
    if (found.fd < 0) RaiseForNewFile(dos_path, found.error, host.shown);
    fd_ = found.fd;
  }
  ~HeldParent() { close(fd_); }
  HeldParent(const HeldParent&) = delete;
  HeldParent& operator=(const HeldParent&) = delete;

  int fd() const { return fd_; }

 private:
  int fd_ = -1;
};

}  // namespace

struct HostFileSystem::CopyTarget {
  CopyTarget() = default;
  ~CopyTarget() {
    if (directoryFd >= 0) close(directoryFd);
  }
  CopyTarget(const CopyTarget&) = delete;
  CopyTarget& operator=(const CopyTarget&) = delete;

  int sourceFd = -1;  // what is copied, the written file's own descriptor
  Stamps stamps;      // its bytes that say only when it was made
  struct stat sourceInfo;
  int directoryFd = -1;   // the copy directory, held (O_PATH) from its lookup on
  std::string directory;  // its host path, for messages
  std::string name;
};

HostFileSystem::HostFileSystem(const Environment& env, std::function<void()> before_blocking,
                               Diagnostics* diagnostics)
    : beforeBlocking_(std::move(before_blocking)), diagnostics_(diagnostics), resolver_(env) {}

HostFileSystem::~HostFileSystem() {
  if (currentDirectoryFd_ >= 0) close(currentDirectoryFd_);
  if (held_ && held_->fd >= 0) close(held_->fd);
}

std::unique_ptr<InputFile> HostFileSystem::OpenInput(const std::string& path, InputKind kind) {
  BeforeBlocking();
  const HostPath host = Reachable(Resolve(path), path);
  // Nothing is opened in a directory that was missing when it was looked up, whatever stands at
  // its name by now.
  if (host.directoryMissing) throw HostError(path, ENOTDIR, host.shown, ENOENT);
  const bool regular_only = kind != InputKind::AnyFile;
  // A device, and for a settings file anything but a regular file, is refused before it is
  // opened: opening a device can do things of its own, and reading one may never end. A FIFO
  // still brings a news text from a pipeline, but only one of the running user's or root's
  // (IsOtherUsersFifo). The judge looks at the inode that is then opened, so nothing swapped in
  // between gets opened instead.
  TrustedOpenRules rules;
  // The program's own file is never a link: one there is refused like a file that may not be
  // read.
  rules.noLinkAtName = kind == InputKind::OwnFile;
  rules.judge = [regular_only](const struct stat& file) -> const char* {
    if (IsDevice(file)) return "a device";
    if (regular_only && !S_ISREG(file.st_mode)) return kNotRegular;
    if (IsOtherUsersFifo(file)) return "a FIFO of another user, not read";
    return nullptr;
  };
  // Without O_NONBLOCK a FIFO that took the file's place would hold the open until a writer came.
  const int flags = O_RDONLY | O_NOCTTY | (regular_only ? O_NONBLOCK : 0);
  const TrustedOpen opened = OpenThroughTrustedLinks(host.path, flags, rules);
  if (opened.refused != nullptr) throw HostError(path, EACCES, host.shown, opened.refused);
  if (opened.linkRefused) {
    throw HostError(
        path, EACCES, host.shown,
        rules.noLinkAtName ? "a symbolic link, which is not followed here" : kLinkRefused);
  }
  if (opened.fd < 0) RaiseForExistingFile(path, opened.error, host);
  const int fd = opened.fd;
  struct stat info;
  if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode) || IsDevice(info) ||
      (regular_only && !S_ISREG(info.st_mode))) {
    close(fd);
    if (S_ISDIR(info.st_mode)) throw HostError(path, EISDIR, host.shown);
    throw HostError(path, EISDIR, host.shown, IsDevice(info) ? "a device" : kNotRegular);
  }
  return std::make_unique<HostInputFile>(fd, path, host.shown);
}

std::unique_ptr<OutputFile> HostFileSystem::CreateOutput(const std::string& path) {
  BeforeBlocking();
  const HostPath host = Reachable(Resolve(path), path);
  CheckNewFilePath(path, host);
  // Created, exchanged and undone in the directory found under the rule for links, wherever it
  // is (a web page's too), never by its path again.
  const HeldParent parent(path, host, HeldFd());
  CheckReplaceableTarget(path, host, parent.fd());
  auto file = std::make_unique<ReplacementFile>(parent.fd(), host.directory, host.name, &settled_);
  if (int err = file->Create()) RaiseForNewFile(path, err, host.shown);
  return std::make_unique<HostOutputFile>(std::move(file), path, host.shown, beforeBlocking_);
}

std::vector<std::unique_ptr<WrittenFile>> HostFileSystem::PutInPlace(
    const std::vector<OutputFile*>& files) {
  std::vector<HostOutputFile*> outputs;
  std::vector<ReplacementFile*> replacements;
  for (OutputFile* file : files) {
    // Only a file of the host, closed, can take its place.
    auto* output = dynamic_cast<HostOutputFile*>(file);
    if (output == nullptr || !output->closed()) throw RunError(ErrorCode::UnexpectedError);
    outputs.push_back(output);
  }
  // Only the files that would change something take their places; those the name holds already
  // stay, inode, bytes and time.
  std::vector<HostOutputFile*> replaced;
  std::vector<HostOutputFile*> kept;
  for (HostOutputFile* output : outputs) {
    if (output->KeepsPresent()) {
      kept.push_back(output);
      continue;
    }
    replaced.push_back(output);
    replacements.push_back(&output->replacement());
  }
  size_t failed = 0;
  if (int err = ReplacementFile::PutAllInPlace(replacements, &failed)) {
    replaced[failed]->Raise(err);
  }
  for (HostOutputFile* output : kept) output->replacement().DropName();
  std::vector<std::unique_ptr<WrittenFile>> written;
  for (const HostOutputFile* output : outputs) written.push_back(output->Written());
  return written;
}

void HostFileSystem::ReplaceFile(const std::string& path, std::string_view content) {
  BeforeBlocking();
  const HostPath host = Reachable(Resolve(path), path);
  CheckNewFilePath(path, host);
  const HeldParent parent(path, host, HeldFd());
  CheckReplaceableTarget(path, host, parent.fd());
  int err = ReplaceByRename(
      parent.fd(), host.directory, host.name,
      [content](int fd) { return WriteAllToFd(fd, content); }, &settled_);
  if (err != 0) RaiseForNewFile(path, err, host.shown);
}

std::vector<std::string> HostFileSystem::DirectoryNames(const std::string& directory) {
  BeforeBlocking();
  std::vector<std::string> names;
  const HostPath into = Resolve(directory);
  if (into.driveUnavailable || into.directoryMissing) return names;
  const TrustedOpen found = LookUpThroughTrustedLinks(into.path);
  if (found.fd < 0) return names;
  for (const std::string& name : DirectoryEntries(found.fd)) names.push_back(DosNameFromHost(name));
  close(found.fd);
  return names;
}

std::string HostFileSystem::HostName(const std::string& path) { return ShownName(path); }

std::string HostFileSystem::ShownName(const std::string& path) const {
  const HostPath host = Resolve(path);
  if (host.driveUnavailable) return HostNameFromDos(path);
  return WholeHostPath(host.shown);
}

bool HostFileSystem::FindCopyTarget(const WrittenFile& source, const CopyTarget& directory,
                                    CopyTarget* target, HostCause* why) const {
  // A file of this run is copied from what it wrote, whatever stands at its name by now.
  const auto* written = dynamic_cast<const HostWrittenFile*>(&source);
  const auto source_failed = [&](int err) {
    why->detail = "its source " + ShownName(source.path()) + ": " + std::strerror(err);
    return false;
  };
  target->directoryFd = fcntl(directory.directoryFd, F_DUPFD_CLOEXEC, 0);
  if (target->directoryFd < 0) {
    why->systemError = errno;
    return false;
  }
  target->directory = directory.directory;
  if (written == nullptr || written->fd() < 0) return source_failed(EBADF);
  target->sourceFd = written->fd();
  target->stamps = written->stamps();
  if (fstat(target->sourceFd, &target->sourceInfo) != 0) return source_failed(errno);
  target->name = CopyNameThere(target->directoryFd, written->name());
  return true;
}

std::string HostFileSystem::CopyNameThere(int directory_fd, const std::string& own_name) {
  // The source's name as it stands on disk, or the entry of the directory that DOS would take
  // for it, so that a copy replaces "news.ans" instead of adding "NEWS.ANS" beside it.
  return FindDirectoryEntry(PathOfDescriptor(directory_fd), own_name).value_or(own_name);
}

bool HostFileSystem::OpenCopyDirectory(const std::string& directory, CopyTarget* target,
                                       HostCause* why) const {
  HostPath into = Resolve(directory);
  why->subject = into.driveUnavailable ? HostNameFromDos(directory) : WholeHostPath(into.shown);
  if (into.driveUnavailable) {
    why->detail = UnmappedDrive(directory);
    return false;
  }
  if (into.directoryMissing) {
    why->systemError = ENOENT;
    return false;
  }
  // The directory is found one name at a time, links held to the rule of trusted links, and
  // held: the copy is made in the directory found, whatever its path leads to by then.
  const TrustedOpen found = LookUpThroughTrustedLinks(into.path);
  if (found.linkRefused) {
    why->detail = kLinkRefused;
    return false;
  }
  if (found.fd < 0) {
    why->systemError = found.error;
    return false;
  }
  target->directoryFd = found.fd;
  struct stat info;
  if (fstat(found.fd, &info) != 0 || !S_ISDIR(info.st_mode)) {
    why->systemError = ENOTDIR;
    return false;
  }
  target->directory = into.shown;
  return true;
}

std::optional<HostCause> HostFileSystem::CopyObstacle(const std::string& directory,
                                                      const std::vector<PlannedCopy>& copies) {
  BeforeBlocking();
  try {
    HostCause why;
    CopyTarget target;
    if (!OpenCopyDirectory(directory, &target, &why)) return why;
    // Each copy is made as a new file beside its target, then renamed over it.
    if (faccessat(target.directoryFd, ".", W_OK | X_OK, AT_EACCESS) != 0) {
      why.systemError = errno;
      return why;
    }
    for (const PlannedCopy& copy : copies) {
      const std::string name =
          copy.exactName.empty() ? CopyNameThere(target.directoryFd, copy.ownName) : copy.exactName;
      why.subject = WholeHostPath(JoinHostPath(target.directory, name));
      if (StandsInTheWay(target.directoryFd, name, &why)) return why;
    }
    return std::nullopt;
  } catch (const std::bad_alloc&) {
    return HostCause{HostNameFromDos(directory), ENOMEM, {}};
  }
}

std::string HostFileSystem::CaseTwinWarning(const std::string& directory,
                                            const std::vector<std::string>& names,
                                            const std::string& name) {
  std::vector<std::string> twins;
  for (const std::string& there : names) {
    if (HostNamesMatchIgnoringCase(there, name)) twins.push_back(there);
  }
  if (twins.size() < 2) return {};
  std::sort(twins.begin(), twins.end());
  // The board may show any of them; only one is the new bulletin.
  std::string others;
  for (const std::string& twin : twins) {
    if (twin == name) continue;
    others += (others.empty() ? "" : ", ") + twin;
  }
  return "warning: " + WholeHostPath(JoinHostPath(directory, name)) + " was updated; " + others +
         " beside it, the same name in another case, was left as it was";
}

CopyResult HostFileSystem::CopyFiles(const std::vector<FileCopy>& copies,
                                     const std::string& directory) {
  BeforeBlocking();
  try {
    return CopyInto(copies, directory);
  } catch (const std::bad_alloc&) {
    return CopyResult(CopyResult::Failed, HostCause{HostNameFromDos(directory), ENOMEM, {}});
  } catch (...) {
    return CopyResult(CopyResult::Failed,
                      HostCause{HostNameFromDos(directory), 0, "unexpected failure"});
  }
}

CopyResult HostFileSystem::CopyInto(const std::vector<FileCopy>& sources,
                                    const std::string& directory) const {
  // Every copy is tried, whatever the one before gave; the written ones wait for the others.
  // The first failure is the one told.
  struct Written {
    size_t source;
    std::string target;
    std::unique_ptr<ReplacementFile> copy;
    std::unique_ptr<CopyTarget> from;  // holds the source open until it is copied
    int error = 0;
  };
  std::vector<Written> copies;
  std::vector<std::string> warnings;  // told once the copies are delivered
  std::optional<HostCause> failure;
  size_t failed_source = sources.size();
  // The directory is found once for all the copies, and its names listed once for their twins.
  CopyTarget found_directory;
  HostCause directory_why;
  const bool reached = OpenCopyDirectory(directory, &found_directory, &directory_why);
  std::optional<std::vector<std::string>> names_there;
  for (size_t i = 0; i < sources.size(); ++i) {
    auto target = std::make_unique<CopyTarget>();
    HostCause why = directory_why;
    std::unique_ptr<ReplacementFile> copy;
    const bool found =
        reached && FindCopyTarget(*sources[i].file, found_directory, target.get(), &why);
    // A name that is given is the name the board looks for, in its own case; a name found
    // regardless of case may have twins that the board could show instead.
    if (found && !sources[i].exactName.empty()) {
      target->name = sources[i].exactName;
    } else if (found) {
      if (!names_there) names_there = DirectoryEntries(target->directoryFd);
      std::string warning = CaseTwinWarning(target->directory, *names_there, target->name);
      if (!warning.empty()) warnings.push_back(std::move(warning));
    }
    if (!found || !MakeCopy(*target, &copy, &why)) {
      if (!failure) {
        failure = std::move(why);
        failed_source = i;
      }
    } else if (copy) {
      copies.push_back(Written{i, why.subject, std::move(copy), std::move(target)});
    }
  }
  // Files of some megabytes are copied side by side, the kernel copying each on a thread of its
  // own; smaller ones one after the other, as a thread costs more than it saves there.
  std::vector<std::function<void()>> copying;
  bool large = false;
  for (Written& written : copies) {
    const off_t size = written.from->sourceInfo.st_size;
    large = large || size >= static_cast<off_t>(RoomAhead::kStep);
    copying.emplace_back([&written, size] {
      written.error = CopyFd(written.from->sourceFd, written.copy->fd(), size);
    });
  }
  if (large) {
    RunSideBySide(copying);
  } else {
    for (const auto& copy : copying) copy();
  }
  for (const Written& written : copies) {
    if (written.error != 0 && written.source < failed_source) {
      failure = HostCause{written.target, written.error, {}};
      failed_source = written.source;
    }
  }
  // Their last writes start once all are written, and they are forced to the disk as they take
  // their places, together; a copy made before the first failure is finished as if it had been
  // the only one.
  for (const Written& written : copies) {
    if (written.source > failed_source) break;
    if (int err = written.copy->Finish(false)) {
      failure = HostCause{written.target, err, {}};
      break;
    }
    StartDiskWrites(written.copy->fd());
  }
  // The written copies are removed with them.
  if (failure) return CopyResult(CopyResult::Failed, std::move(*failure));
  std::vector<ReplacementFile*> finished;
  for (const Written& written : copies) finished.push_back(written.copy.get());
  if (copies.empty()) return CopyResult::SameFile;
  // A refusal names the copy that could not take its place.
  size_t refused = 0;
  if (int err = ReplacementFile::PutAllInPlace(finished, &refused)) {
    return CopyResult(CopyResult::Failed, HostCause{copies[refused].target, err, {}});
  }
  if (diagnostics_ != nullptr) {
    for (const std::string& warning : warnings) diagnostics_->Line(warning);
  }
  return CopyResult::Delivered;
}

bool HostFileSystem::StandsInTheWay(int directory_fd, const std::string& name, HostCause* why) {
  struct stat old_file;
  if (fstatat(directory_fd, name.c_str(), &old_file, 0) == 0 && IsReadOnlyFile(old_file)) {
    why->detail = kReadOnly;
    return true;
  }
  // A directory in the way would only refuse the rename, after the other copy took its place.
  if (fstatat(directory_fd, name.c_str(), &old_file, AT_SYMLINK_NOFOLLOW) == 0 &&
      S_ISDIR(old_file.st_mode)) {
    why->systemError = EISDIR;
    return true;
  }
  return false;
}

bool HostFileSystem::MakeCopy(const CopyTarget& target, std::unique_ptr<ReplacementFile>* copy,
                              HostCause* why) const {
  const std::string target_path = JoinHostPath(target.directory, target.name);
  why->subject = WholeHostPath(target_path);
  if (!S_ISREG(target.sourceInfo.st_mode)) {
    why->detail = "its source is not a regular file";
    return false;
  }
  struct stat old_file;
  if (fstatat(target.directoryFd, target.name.c_str(), &old_file, 0) == 0 &&
      IsSameFile(old_file, target.sourceInfo)) {
    return true;  // already there: nothing to do
  }
  if (StandsInTheWay(target.directoryFd, target.name, why)) return false;
  // A copy whose bytes stand there already (but for the stamps) is none: the board's file keeps
  // its inode and its time, and the board shows nothing new.
  if (const int present = OpenPresentFile(target.directoryFd, target.name.c_str()); present >= 0) {
    const bool same = SameFileBytes(target.sourceFd, present, target.stamps);
    close(present);
    if (same) return true;
  }

  auto made = std::make_unique<ReplacementFile>(target.directoryFd, target.directory, target.name,
                                                &settled_);
  if (int err = made->Create(); err != 0) {
    why->systemError = err;
    return false;
  }
  *copy = std::move(made);
  return true;
}

std::string HostFileSystem::CurrentDirectory() {
  // The current directory has no DOS path to name it by until it is known.
  std::vector<char> buffer(4096);
  while (getcwd(buffer.data(), buffer.size()) == nullptr) {
    if (errno != ERANGE) throw HostError({}, errno, ".");
    buffer.resize(buffer.size() * 2);
  }
  const int here = open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (here < 0) throw HostError({}, errno, buffer.data());
  if (currentDirectoryFd_ >= 0) close(currentDirectoryFd_);
  currentDirectoryFd_ = here;
  currentDirectoryName_ = DosNameFromHost(buffer.data());
  return currentDirectoryName_;
}

void HostFileSystem::ChangeDirectory(const std::string& path) {
  // The way back to the directory CurrentDirectory named goes through its descriptor: its host
  // name may hold what no DOS path spells, a "\" or a character beyond CP437. A directory that
  // cannot be entered, for whatever reason, is as good as missing.
  if (currentDirectoryFd_ >= 0 && path == currentDirectoryName_) {
    if (fchdir(currentDirectoryFd_) != 0) {
      throw HostError(path, ENOTDIR, HostNameFromDos(path), errno);
    }
    return;
  }
  const HostPath host = Reachable(Resolve(path), path);
  if (host.directoryMissing) throw HostError(path, ENOTDIR, host.shown, ENOENT);
  if (chdir(host.path.c_str()) != 0) throw HostError(path, ENOTDIR, host.shown, errno);
}

void HostFileSystem::MakeDirectory(const std::string& path) {
  const HostPath host = Reachable(Resolve(path), path);
  if (host.directoryMissing) throw HostError(path, ENOTDIR, host.shown, ENOENT);
  if (host.name.empty()) throw HostError(path, EEXIST, host.shown);  // a root always exists
  const HeldParent parent(path, host, HeldFd());
  // The name in any case is taken: a directory is not made beside a file or directory that DOS
  // would take for it.
  struct stat info;
  if (fstatat(parent.fd(), host.name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0) {
    throw HostError(path, EEXIST, host.shown);
  }
  // A full disk or a bad name keeps its own number. The new directory is named as typed: host
  // names differ by case, and the name written into BRAVIK.CFG must be the one made here.
  if (mkdirat(parent.fd(), host.name.c_str(), 0777) != 0) {
    RaiseForNewFile(path, errno, host.shown);
  }
}

void HostFileSystem::DeleteFile(const std::string& path) {
  const HostPath host = Reachable(Resolve(path), path);
  if (host.directoryMissing) throw HostError(path, ENOTDIR, host.shown, ENOENT);
  if (unlink(host.path.c_str()) != 0) RaiseForExistingFile(path, errno, host);
}

std::vector<std::string> HostFileSystem::HoldWorkingDirectory(const std::string& directory) {
  if (held_ && held_->dos == directory) return {};
  if (held_ && held_->fd >= 0) close(held_->fd);
  held_.reset();
  const HostPath host = resolver_.Resolve(directory);
  // On a drive without a directory every path of it fails as such; nothing to hold.
  if (host.driveUnavailable) return {};
  HeldDirectory held;
  held.dos = directory;
  held.shown = WholeHostPath(host.path);
  // A root run hears every name the lookup passes: whoever may replace one of them chose the
  // directory found.
  const bool root = geteuid() == 0;
  PassedNames passed;
  const TrustedOpen found =
      LookUpThroughTrustedLinks(host.path, false, root ? passed.Watcher() : LookUpWatcher());
  if (found.linkRefused) throw HostError({}, EACCES, held.shown, kLinkRefused);
  struct stat info;
  if (found.fd >= 0 && (fstat(found.fd, &info) != 0 || !S_ISDIR(info.st_mode))) {
    close(found.fd);
    held_ = std::move(held);  // no directory there: as missing
    return {};
  }
  if (found.fd < 0) {
    if (found.error != ENOENT && found.error != ENOTDIR) {
      throw HostError({}, found.error, held.shown);
    }
    // Missing: every file below it is a file of a missing directory, whatever is made there
    // later.
    held_ = std::move(held);
    return {};
  }
  held.fd = found.fd;
  held_ = std::move(held);
  if (!root) return {};
  return ReplaceableDirectoryWarnings(held_->fd, held_->shown, passed);
}

void HostFileSystem::ClaimWorkingDirectory(const std::string& directory, DirectoryUser user) {
  HoldWorkingDirectory(directory);
  if (!held_ || held_->fd < 0) return;
  const bool generator = user == DirectoryUser::Generator;
  claim_ = std::make_unique<HostDirectoryClaim>(
      PathOfDescriptor(held_->fd), generator ? 0 : 1,
      generator ? "another bravik run is working here" : "another bravset session is working here",
      held_->shown);
  // What an ended run left half done here is finished before this one reads anything.
  settled_.Settle(held_->fd);
}

void HostFileSystem::SettleDirectory(const std::string& directory) {
  const HostPath host = Resolve(directory);
  if (host.driveUnavailable || host.directoryMissing) return;
  // Found as a copy is: by the rule for links, and then by its descriptor alone.
  const TrustedOpen found = LookUpThroughTrustedLinks(host.path);
  if (found.fd < 0) return;
  settled_.Settle(found.fd);
  close(found.fd);
}

void HostFileSystem::SettleDirectoryOf(const std::string& path) {
  const HostPath host = Resolve(path);
  if (host.driveUnavailable || host.directoryMissing || host.name.empty()) return;
  // Found as the file will be when it is created: by the rule for links.
  try {
    const HeldParent parent(path, host, HeldFd());
    settled_.Settle(parent.fd());
  } catch (const RunError&) {
    // Nothing to settle where nothing can be reached; the file's creation tells why.
  }
}

HostPath HostFileSystem::Resolve(const std::string& dos_path) const {
  if (!held_ || !dos_path.starts_with(held_->dos)) return resolver_.Resolve(dos_path);
  const std::string_view rest = std::string_view(dos_path).substr(held_->dos.size());
  // A path that climbs out of the working directory is another directory's, found by its path.
  if (ClimbsAbove(rest)) return resolver_.Resolve(dos_path);
  if (held_->fd < 0) {
    HostPath missing = resolver_.ResolveBelow(held_->shown, rest);
    missing.directoryMissing = true;
    return missing;
  }
  // Through the descriptor, which the kernel takes to the directory held whatever stands at its
  // name by now; named for the operator by the path it was found at.
  const std::string base = PathOfDescriptor(held_->fd);
  HostPath host = resolver_.ResolveBelow(base, rest);
  host.shown = held_->shown + host.path.substr(base.size());
  return host;
}

}  // namespace bbs
