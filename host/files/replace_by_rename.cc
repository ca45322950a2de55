#include "host/files/replace_by_rename.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <utility>

#include "host/files/dos_path.h"
#include "host/files/early_writeback.h"
#include "host/files/interrupted_exchanges.h"
#include "host/files/leftover_temporary_files.h"
#include "host/files/same_bytes.h"
#include "host/files/settled_directories.h"
#include "host/files/temporary_files.h"
#include "host/files/trusted_links.h"

namespace bbs {
namespace {

// A file being written is this user's alone: nobody else can open it, map it or keep a
// descriptor of it, whatever becomes of it (a run that stops or is killed before it is whole
// leaves nothing another user holds). Set-id and sticky bits never reach a new file: carried
// from a file somebody planted at the name onto a file of this user's, they would let that
// somebody run a program as this user.
constexpr mode_t kUnfinishedMode = 0600;

// The process's file mode creation mask, as the kernel tells it; failing that, the mask set and
// put back, with a strict mask meanwhile should another thread create a file.
mode_t CreationMask() {
  if (FILE* status = std::fopen("/proc/self/status", "re")) {
    char line[256];
    unsigned mask = 0;
    bool found = false;
    while (!found && std::fgets(line, sizeof line, status) != nullptr) {
      found = std::sscanf(line, "Umask: %o", &mask) == 1;
    }
    std::fclose(status);
    if (found) return static_cast<mode_t>(mask & 0777);
  }
  const mode_t mask = umask(077);
  umask(mask);
  return mask;
}

// What a file of this user's that replaces none gets: what creating it would have given.
mode_t NewFileMode() {
  static const mode_t mode = 0666 & ~CreationMask();
  return mode;
}

}  // namespace

ReplacementFile::ReplacementFile(std::string directory, std::string name)
    : directory_(std::move(directory)), name_(std::move(name)) {}

ReplacementFile::ReplacementFile(int directory_fd, std::string directory, std::string name,
                                 SettledDirectories* settled)
    : directoryFd_(fcntl(directory_fd, F_DUPFD_CLOEXEC, 0)),
      byDescriptor_(true),
      settled_(settled),
      directory_(std::move(directory)),
      name_(std::move(name)) {}

ReplacementFile::~ReplacementFile() {
  Discard();
  if (directoryFd_ >= 0) close(directoryFd_);
}

int ReplacementFile::Dir() const { return directoryFd_ >= 0 ? directoryFd_ : AT_FDCWD; }

std::string ReplacementFile::At(const std::string& name) const {
  return directoryFd_ >= 0 ? name : JoinHostPath(directory_, name);
}

void ReplacementFile::SyncDirectory() const {
  int dir_fd = directoryFd_ >= 0 ? openat(directoryFd_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)
                                 : open(directory_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd >= 0) {
    fsync(dir_fd);
    close(dir_fd);
  }
}

int ReplacementFile::Create() {
  // A directory given by descriptor is reached through the descriptor alone (its path in
  // /proc/self/fd included), never by its name: one that could not be held is not reached.
  if (byDescriptor_ && directoryFd_ < 0) return EBADF;
  const std::string reached = directoryFd_ >= 0 ? PathOfDescriptor(directoryFd_) : directory_;
  // What killed runs of this user left here goes before this run adds its own.
  Settle();
  // A name that somebody planted, or a clash of random parts, is met by another name.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = TemporaryNameFor(name_);
    std::string path = At(name);
    // Registered before it exists, so that no moment is left in which an early end would miss
    // it; a name this process holds can be nobody else's file. The registry goes by path, one
    // through the directory's descriptor where there is one.
    std::string registered = JoinHostPath(reached, name);
    RememberTemporaryFile(registered);
    // Open for reading too: a copy of the finished file is made from this descriptor.
    int fd = openat(Dir(), path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    kUnfinishedMode);
    if (fd < 0) {
      const int err = errno;
      ForgetTemporaryFile(registered);
      if (err == EEXIST) continue;
      return err;
    }
    fd_ = fd;
    temporaryName_ = name;
    temporary_ = std::move(path);
    registered_ = std::move(registered);
    struct stat old_file;
    if (fstatat(Dir(), At(name_).c_str(), &old_file, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(old_file.st_mode)) {
      // The old file's owner and permissions are the new one's only once it is whole (Finish).
      owner_ = old_file.st_uid;
      group_ = old_file.st_gid;
      mode_ = old_file.st_mode & 0777;
      giveAway_ = true;
    }
    return 0;
  }
  return EEXIST;
}

void ReplacementFile::Settle() const {
  const int fd =
      directoryFd_ >= 0 ? directoryFd_ : open(directory_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  if (settled_ != nullptr) {
    settled_->Settle(fd);
  } else {
    RemoveLeftoversOfEndedRuns(fd);
  }
  if (fd != directoryFd_) close(fd);
}

int ReplacementFile::Finish(bool to_disk) {
  if (fd_ < 0 || finished_) return EBADF;
  // Best effort: the replacement belongs to whoever owned the old file, with its permissions.
  // A file that stays this user's takes no more from the old one than a new file of its own
  // would have.
  if (giveAway_ && fchown(fd_, owner_, group_) == 0) {
    fchmod(fd_, mode_);
  } else {
    fchmod(fd_, (giveAway_ ? mode_ : 0777) & NewFileMode());
  }
  finished_ = true;
  return to_disk ? ForceToDisk() : 0;
}

int ReplacementFile::ForceToDisk() {
  if (fd_ < 0 || !finished_) return EBADF;
  if (onDisk_) return 0;
  if (fsync(fd_) != 0) return errno;
  onDisk_ = true;
  return 0;
}

int ReplacementFile::OpenTarget() const { return OpenPresentFile(Dir(), At(name_).c_str()); }

bool ReplacementFile::TargetIs(int present_fd) const {
  struct stat named, present;
  return present_fd >= 0 && fstat(present_fd, &present) == 0 &&
         fstatat(Dir(), At(name_).c_str(), &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         named.st_dev == present.st_dev && named.st_ino == present.st_ino;
}

void ReplacementFile::DropName() {
  if (temporary_.empty()) return;
  unlinkat(Dir(), temporary_.c_str(), 0);
  ForgetTemporaryFile(registered_);
  temporary_.clear();
}

int ReplacementFile::PutInPlace() {
  if (temporary_.empty() || !finished_) return EBADF;
  if (renameat(Dir(), temporary_.c_str(), Dir(), At(name_).c_str()) != 0) return errno;
  ForgetTemporaryFile(registered_);
  temporary_.clear();
  SyncDirectory();
  return 0;
}

int ReplacementFile::SwapIn() {
  if (temporary_.empty() || !finished_) return EBADF;
  const std::string target = At(name_);
  if (renameat2(Dir(), temporary_.c_str(), Dir(), target.c_str(), RENAME_EXCHANGE) == 0) {
    swap_ = Swap::OldKept;
    return 0;
  }
  if (errno == ENOENT &&
      renameat2(Dir(), temporary_.c_str(), Dir(), target.c_str(), RENAME_NOREPLACE) == 0) {
    swap_ = Swap::NoOld;
    return 0;
  }
  // A file system that cannot exchange names: a plain rename, which cannot be undone.
  if (errno == EINVAL) return PutInPlace();
  return errno;
}

void ReplacementFile::SwapBack() {
  const std::string target = At(name_);
  if (swap_ == Swap::OldKept) {
    renameat2(Dir(), temporary_.c_str(), Dir(), target.c_str(), RENAME_EXCHANGE);
  } else if (swap_ == Swap::NoOld) {
    renameat(Dir(), target.c_str(), Dir(), temporary_.c_str());
  }
  swap_ = Swap::None;
}

void ReplacementFile::DropOld() {
  if (swap_ == Swap::OldKept) unlinkat(Dir(), temporary_.c_str(), 0);
  if (swap_ != Swap::None) {
    ForgetTemporaryFile(registered_);
    temporary_.clear();
  }
  swap_ = Swap::None;
}

int ReplacementFile::OpenDirectory() const {
  return directoryFd_ >= 0 ? fcntl(directoryFd_, F_DUPFD_CLOEXEC, 0)
                           : open(directory_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
}

int ReplacementFile::WriteRecords(const std::vector<ReplacementFile*>& files,
                                  std::vector<RecordOf>* records, size_t* failed) {
  // One record per directory, each naming the files of the set that take their places there.
  struct Directory {
    int fd;
    dev_t device;
    ino_t inode;
    size_t first;  // the first file of the set there
    std::vector<ExchangeEntry> entries;
  };
  std::vector<Directory> directories;
  int err = 0;
  for (size_t i = 0; i < files.size() && err == 0; ++i) {
    const ReplacementFile& file = *files[i];
    const int fd = file.OpenDirectory();
    struct stat directory, made;
    if (fd < 0 || fstat(fd, &directory) != 0 || fstat(file.fd_, &made) != 0) {
      err = errno != 0 ? errno : EBADF;
      if (failed != nullptr) *failed = i;
      if (fd >= 0) close(fd);
      break;
    }
    Directory* found = nullptr;
    for (Directory& known : directories) {
      if (known.device == directory.st_dev && known.inode == directory.st_ino) found = &known;
    }
    if (found == nullptr) {
      directories.push_back(Directory{fd, directory.st_dev, directory.st_ino, i, {}});
      found = &directories.back();
    } else {
      close(fd);
    }
    found->entries.push_back(ExchangeEntry{file.name_, file.temporaryName_, made.st_dev,
                                           made.st_ino, static_cast<uint64_t>(made.st_size)});
  }
  for (Directory& directory : directories) {
    if (err == 0) {
      auto record = std::make_unique<ExchangeRecord>();
      err = record->Write(directory.fd, directory.entries);
      if (err == 0) {
        records->push_back(RecordOf{std::move(record), directory.first});
      } else if (failed != nullptr) {
        *failed = directory.first;
      }
    }
    close(directory.fd);
  }
  if (err != 0) records->clear();
  return err;
}

int ReplacementFile::PutAllInPlace(const std::vector<ReplacementFile*>& files, size_t* failed) {
  // What no program can hold off (SIGKILL, a power cut) between two exchanges the records of the
  // set leave to the next run to finish (interrupted_exchanges.h); a file alone takes its place
  // by one rename and needs none. The files and their records are forced to the disk once all
  // are written, so that the disk takes them in one go rather than one after another; a signal
  // that ends the program meanwhile leaves a record whose exchanges are none of them made, which
  // the next run removes. A record is made only once the disk has taken every file's bytes:
  // whenever it reaches the disk, with the forcings or before them with whatever else the file
  // system writes, the files' bytes are there before it.
  int err = 0;
  std::vector<RecordOf> records;
  if (files.size() > 1) {
    for (size_t i = 0; i < files.size() && err == 0; ++i) {
      if ((err = AwaitDiskWrites(files[i]->fd_)) != 0 && failed != nullptr) *failed = i;
    }
    if (err == 0) err = WriteRecords(files, &records, failed);
  }
  const bool recorded = !records.empty();
  for (size_t i = 0; i < files.size() && err == 0; ++i) {
    if ((err = files[i]->ForceToDisk()) != 0 && failed != nullptr) *failed = i;
  }
  for (size_t i = 0; i < records.size() && err == 0; ++i) {
    if ((err = records[i].record->Force()) != 0 && failed != nullptr) *failed = records[i].first;
  }
  if (err != 0) return err;
  // No signal may end the program between two exchanges: it would leave a new file of one kind
  // beside an old one of the other, and its clean-up would remove the old files that wait under
  // the temporary names to be put back. One that arrives meanwhile ends it right after.
  sigset_t all, before;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &before);
  for (size_t i = 0; i < files.size() && err == 0; ++i) {
    if ((err = files[i]->SwapIn()) != 0) {
      if (failed != nullptr) *failed = i;
      while (i-- > 0) files[i]->SwapBack();
    }
  }
  // The records go before the old files: once every exchange is on the disk they name nothing
  // to be finished.
  records.clear();
  if (err == 0) {
    for (ReplacementFile* file : files) file->DropOld();
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
  if (err != 0) return err;
  // A record's going forced the exchanges to the disk; a file alone is forced here. The old
  // files' removal needs no forcing: what a power cut brings back of them is a leftover the next
  // run removes.
  if (!recorded && !files.empty()) files.front()->SyncDirectory();
  return 0;
}

void ReplacementFile::Discard() {
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  DropName();
}

namespace {

int Replace(ReplacementFile& file, const std::function<int(int fd)>& fill) {
  if (int err = file.Create()) return err;
  if (int err = fill(file.fd())) return err;
  if (int err = file.Finish()) return err;
  return file.PutInPlace();
}

}  // namespace

int ReplaceByRename(const std::string& directory, const std::string& name,
                    const std::function<int(int fd)>& fill) {
  ReplacementFile file(directory, name);
  return Replace(file, fill);
}

int ReplaceByRename(int directory_fd, const std::string& directory, const std::string& name,
                    const std::function<int(int fd)>& fill, SettledDirectories* settled) {
  ReplacementFile file(directory_fd, directory, name, settled);
  return Replace(file, fill);
}

}  // namespace bbs
