#include "host/files/replace_by_rename.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

#include "host/files/dos_path.h"
#include "host/files/leftover_temporary_files.h"
#include "host/files/temporary_files.h"

namespace bbs {
namespace {

// Best effort: make a rename in directory survive a power cut.
void SyncDirectory(const std::string& directory) {
  int dir_fd = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd >= 0) {
    fsync(dir_fd);
    close(dir_fd);
  }
}

}  // namespace

ReplacementFile::ReplacementFile(std::string directory, std::string name)
    : directory_(std::move(directory)), name_(std::move(name)) {}

int ReplacementFile::Create() {
  // What killed runs of this user left here goes before this run adds its own.
  RemoveLeftoversOfEndedRuns(directory_);
  // A name that somebody planted, or a clash of random parts, is met by another name.
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string path = JoinHostPath(directory_, TemporaryNameFor(name_));
    // Registered before it exists, so that no moment is left in which an early end would miss
    // it; a name this process holds can be nobody else's file.
    RememberTemporaryFile(path);
    // Open for reading too: a copy of the finished file is made from this descriptor.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
      const int err = errno;
      ForgetTemporaryFile(path);
      if (err == EEXIST) continue;
      return err;
    }
    fd_ = fd;
    temporary_ = std::move(path);
    struct stat old_file;
    if (lstat(JoinHostPath(directory_, name_).c_str(), &old_file) == 0 &&
        S_ISREG(old_file.st_mode)) {
      // The replacement has the old file's permissions from the start; it is given to the old
      // file's owner only when finished, so that a run killed before leaves a file of its own
      // user, which the next run of that user removes.
      mode_ = old_file.st_mode & 07777;
      fchmod(fd_, mode_);
      owner_ = old_file.st_uid;
      group_ = old_file.st_gid;
      giveAway_ = true;
    }
    return 0;
  }
  return EEXIST;
}

int ReplacementFile::Finish() {
  if (fd_ < 0 || finished_) return EBADF;
  // Best effort: the replacement belongs to whoever owned the old file. The permissions again,
  // as a change of owner drops the set-id bits.
  if (giveAway_ && fchown(fd_, owner_, group_) == 0) fchmod(fd_, mode_);
  finished_ = true;
  return fsync(fd_) != 0 ? errno : 0;
}

int ReplacementFile::PutInPlace() {
  if (temporary_.empty() || !finished_) return EBADF;
  if (rename(temporary_.c_str(), JoinHostPath(directory_, name_).c_str()) != 0) return errno;
  ForgetTemporaryFile(temporary_);
  temporary_.clear();
  SyncDirectory(directory_);
  return 0;
}

int ReplacementFile::SwapIn() {
  if (temporary_.empty() || !finished_) return EBADF;
  const std::string target = JoinHostPath(directory_, name_);
  if (renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0) {
    swap_ = Swap::OldKept;
    return 0;
  }
  if (errno == ENOENT &&
      renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) {
    swap_ = Swap::NoOld;
    return 0;
  }
  // A file system that cannot exchange names: a plain rename, which cannot be undone.
  if (errno == EINVAL) return PutInPlace();
  return errno;
}

void ReplacementFile::SwapBack() {
  const std::string target = JoinHostPath(directory_, name_);
  if (swap_ == Swap::OldKept) {
    renameat2(AT_FDCWD, temporary_.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE);
  } else if (swap_ == Swap::NoOld) {
    rename(target.c_str(), temporary_.c_str());
  }
  swap_ = Swap::None;
}

void ReplacementFile::DropOld() {
  if (swap_ == Swap::OldKept) unlink(temporary_.c_str());
  if (swap_ != Swap::None) {
    ForgetTemporaryFile(temporary_);
    temporary_.clear();
  }
  swap_ = Swap::None;
}

int ReplacementFile::PutAllInPlace(const std::vector<ReplacementFile*>& files) {
  // No signal may end the program between two exchanges: it would leave a new file of one kind
  // beside an old one of the other, and its clean-up would remove the old files that wait under
  // the temporary names to be put back. One that arrives meanwhile ends it right after.
  sigset_t all, before;
  sigfillset(&all);
  sigprocmask(SIG_BLOCK, &all, &before);
  int err = 0;
  for (size_t i = 0; i < files.size() && err == 0; ++i) {
    if ((err = files[i]->SwapIn()) != 0) {
      while (i-- > 0) files[i]->SwapBack();
    }
  }
  if (err == 0) {
    for (ReplacementFile* file : files) file->DropOld();
  }
  sigprocmask(SIG_SETMASK, &before, nullptr);
  if (err != 0) return err;
  if (!files.empty()) SyncDirectory(files.front()->directory_);
  return 0;
}

void ReplacementFile::Discard() {
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  if (temporary_.empty()) return;
  unlink(temporary_.c_str());
  ForgetTemporaryFile(temporary_);
  temporary_.clear();
}

int ReplaceByRename(const std::string& directory, const std::string& name,
                    const std::function<int(int fd)>& fill) {
  ReplacementFile file(directory, name);
  if (int err = file.Create()) return err;
  if (int err = fill(file.fd())) return err;
  if (int err = file.Finish()) return err;
  return file.PutInPlace();
}

}  // namespace bbs
