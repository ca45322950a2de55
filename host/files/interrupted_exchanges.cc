#include "host/files/interrupted_exchanges.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "host/fd_write.h"
#include "host/files/dos_path.h"
#include "host/files/early_writeback.h"
#include "host/files/leftover_temporary_files.h"

namespace bbs {
namespace {

// ".~exchange.4711.9f86d081884c7d65.pending": a dot file out of the board's way, with the
// process id of the run it belongs to.
constexpr std::string_view kRecordName = "exchange";
constexpr std::string_view kRecordSuffix = ".pending";
// The second form gives each file's size; the first, written once the files were on the disk,
// none.
constexpr std::string_view kHeader = "exchange record 2\n";
constexpr std::string_view kFirstHeader = "exchange record 1\n";
// Far more than any set holds; a larger file is no record of ours.
constexpr size_t kMaxRecord = 64 * 1024;

void SyncDirectory(int directory_fd) {
  const int fd = openat(directory_fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// The record's text: the header, then per file its target, its temporary name, the new file's
// device, inode and size, each ended by a NUL (names may hold any other byte).
std::string Format(const std::vector<ExchangeEntry>& entries) {
  std::string text(kHeader);
  for (const ExchangeEntry& entry : entries) {
    for (const std::string& field :
         {entry.target, entry.temporary, std::to_string(entry.device), std::to_string(entry.inode),
          std::to_string(entry.size.value_or(0))}) {
      text += field;
      text += '\0';
    }
  }
  return text;
}

bool IsPlainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

bool ParseNumber(const std::string& text, unsigned long long* value) {
  if (text.empty() || text.size() > 20) return false;
  *value = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return false;
    *value = *value * 10 + static_cast<unsigned long long>(ch - '0');
  }
  return true;
}

// The entries of a record's text; false when it is no record of ours.
bool Parse(std::string_view text, std::vector<ExchangeEntry>* entries) {
  const bool sized = text.starts_with(kHeader);
  if (!sized && !text.starts_with(kFirstHeader)) return false;
  text.remove_prefix(sized ? kHeader.size() : kFirstHeader.size());
  const size_t per_file = sized ? 5 : 4;
  std::vector<std::string> fields;
  while (!text.empty()) {
    const size_t end = text.find('\0');
    if (end == std::string_view::npos) return false;
    fields.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  if (fields.size() % per_file != 0) return false;
  for (size_t i = 0; i < fields.size(); i += per_file) {
    ExchangeEntry entry;
    entry.target = fields[i];
    entry.temporary = fields[i + 1];
    unsigned long long device = 0, inode = 0;
    if (!IsPlainName(entry.target) || TemporaryNameProcess(entry.temporary) <= 0 ||
        !ParseNumber(fields[i + 2], &device) || !ParseNumber(fields[i + 3], &inode)) {
      return false;
    }
    entry.device = static_cast<dev_t>(device);
    entry.inode = static_cast<ino_t>(inode);
    if (sized) {
      unsigned long long size = 0;
      if (!ParseNumber(fields[i + 4], &size)) return false;
      entry.size = size;
    }
    entries->push_back(std::move(entry));
  }
  return true;
}

// Reads the record open at fd; false when it is no record of ours.
bool ReadRecord(int fd, std::vector<ExchangeEntry>* entries) {
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    text.append(buffer, static_cast<size_t>(n));
    if (text.size() > kMaxRecord) return false;
  }
  return Parse(text, entries);
}

bool IsNewFile(int directory_fd, const std::string& name, const ExchangeEntry& entry) {
  struct stat info;
  return fstatat(directory_fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
         info.st_dev == entry.device && info.st_ino == entry.inode;
}

// Whether the file is waiting under its temporary name, or in place under its target's name, or
// neither (somebody changed the names since).
enum class Where { Waiting, InPlace, Elsewhere };

Where WhereIs(int directory_fd, const ExchangeEntry& entry) {
  if (IsNewFile(directory_fd, entry.temporary, entry)) return Where::Waiting;
  if (IsNewFile(directory_fd, entry.target, entry)) return Where::InPlace;
  return Where::Elsewhere;
}

// Whether a waiting file holds as many bytes as it did when it was recorded. One that does not
// was cut short by a power cut before it reached the disk; no exchange was made then.
bool IsWhole(int directory_fd, const ExchangeEntry& entry) {
  struct stat info;
  return !entry.size ||
         (fstatat(directory_fd, entry.temporary.c_str(), &info, AT_SYMLINK_NOFOLLOW) == 0 &&
          static_cast<uint64_t>(info.st_size) == *entry.size);
}

// The exchange that puts a waiting file in place, the old one (if any) then waiting; 0 or an
// errno.
int Exchange(int directory_fd, const ExchangeEntry& entry) {
  const char* from = entry.temporary.c_str();
  const char* to = entry.target.c_str();
  if (renameat2(directory_fd, from, directory_fd, to, RENAME_EXCHANGE) == 0) return 0;
  if (errno == ENOENT && renameat2(directory_fd, from, directory_fd, to, RENAME_NOREPLACE) == 0) {
    return 0;
  }
  return errno;
}

// Undoes the exchange of a file in place: the old file back under the target's name, or none.
void Undo(int directory_fd, const ExchangeEntry& entry) {
  const char* temporary = entry.temporary.c_str();
  const char* target = entry.target.c_str();
  struct stat info;
  if (fstatat(directory_fd, temporary, &info, AT_SYMLINK_NOFOLLOW) == 0) {
    renameat2(directory_fd, temporary, directory_fd, target, RENAME_EXCHANGE);
  } else {
    renameat(directory_fd, target, directory_fd, temporary);
  }
}

// On to the new set; back to the old one when an exchange cannot be made.
void Complete(int directory_fd, const std::vector<ExchangeEntry>& entries) {
  bool refused = false;
  for (const ExchangeEntry& entry : entries) {
    if (WhereIs(directory_fd, entry) == Where::Waiting && !IsWhole(directory_fd, entry)) {
      refused = true;
    }
  }
  for (const ExchangeEntry& entry : entries) {
    if (refused) break;
    if (WhereIs(directory_fd, entry) == Where::Waiting && Exchange(directory_fd, entry) != 0) {
      refused = true;
    }
  }
  if (refused) {
    for (const ExchangeEntry& entry : entries) {
      if (WhereIs(directory_fd, entry) == Where::InPlace) Undo(directory_fd, entry);
    }
  }
  SyncDirectory(directory_fd);
}

}  // namespace

long ExchangeRecordProcess(const std::string& name) {
  const long pid = TemporaryNameProcess(name, kRecordSuffix);
  return name.starts_with(std::string(".~") + std::string(kRecordName) + ".") ? pid : 0;
}

ExchangeRecord::~ExchangeRecord() {
  Drop();
  if (directoryFd_ >= 0) close(directoryFd_);
}

int ExchangeRecord::Write(int directory_fd, const std::vector<ExchangeEntry>& entries) {
  directoryFd_ = fcntl(directory_fd, F_DUPFD_CLOEXEC, 0);
  if (directoryFd_ < 0) return errno;
  const std::string text = Format(entries);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = TemporaryNameFor(kRecordName, kRecordSuffix);
    const int fd = openat(directoryFd_, name.c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return errno;
    name_ = std::move(name);
    fd_ = fd;
    if (int err = WriteAllToFd(fd, text)) {
      Drop();
      return err;
    }
    StartDiskWrites(fd);
    return 0;
  }
  return EEXIST;
}

int ExchangeRecord::Force() {
  if (fd_ < 0) return EBADF;
  int err = fsync(fd_) == 0 ? 0 : errno;
  close(fd_);
  fd_ = -1;
  if (err != 0) {
    Drop();
    return err;
  }
  SyncDirectory(directoryFd_);
  return 0;
}

void ExchangeRecord::Drop() {
  if (fd_ >= 0) {
    close(fd_);
    fd_ = -1;
  }
  if (name_.empty()) return;
  // What the record names is on the disk before the record goes. Its going needs no forcing:
  // a record that a power cut brings back names exchanges all made, which the next run finds
  // in place and leaves, removing only the old files under the temporary names.
  SyncDirectory(directoryFd_);
  unlinkat(directoryFd_, name_.c_str(), 0);
  name_.clear();
}

std::set<std::string> FinishInterruptedExchanges(int directory_fd,
                                                 const std::vector<std::string>& records) {
  std::set<std::string> named_by_others;

  const uid_t me = geteuid();
  const long self = getpid();
  for (const std::string& name : records) {
    struct stat info;
    if (fstatat(directory_fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    const bool regular = S_ISREG(info.st_mode) && info.st_nlink == 1;
    std::vector<ExchangeEntry> entries;
    bool ours = false;
    if (regular && (info.st_uid == me || info.st_uid == 0)) {
      const int fd =
          openat(directory_fd, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
      struct stat opened;
      ours = fd >= 0 && fstat(fd, &opened) == 0 && opened.st_ino == info.st_ino &&
             opened.st_dev == info.st_dev && ReadRecord(fd, &entries);
      if (fd >= 0) close(fd);
    }
    const long pid = ExchangeRecordProcess(name);
    const bool ended = pid != self && ProcessIsGone(pid);
    if (!ours) {
      // A record of this user's that reads as none, empty or cut short, is what a run killed
      // while it wrote the record left: no exchange was made after it, so it names nothing to
      // finish and goes as a leftover once its process is gone.
      struct stat still;
      if (regular && info.st_uid == me && ended &&
          fstatat(directory_fd, name.c_str(), &still, AT_SYMLINK_NOFOLLOW) == 0 &&
          still.st_ino == info.st_ino && still.st_dev == info.st_dev) {
        unlinkat(directory_fd, name.c_str(), 0);
      }
      continue;
    }
    // Taken over under a name of this run's own, unless another run took it first.
    const std::string mine = TemporaryNameFor(kRecordName, kRecordSuffix);
    struct stat taken;
    if (!ended || renameat(directory_fd, name.c_str(), directory_fd, mine.c_str()) != 0 ||
        fstatat(directory_fd, mine.c_str(), &taken, AT_SYMLINK_NOFOLLOW) != 0 ||
        taken.st_ino != info.st_ino || taken.st_dev != info.st_dev) {
      for (const ExchangeEntry& entry : entries) named_by_others.insert(entry.temporary);
      continue;
    }
    Complete(directory_fd, entries);
    // The record goes before the files under the temporary names: they are leftovers now, and
    // a run that ends meanwhile leaves no record naming a set that is half gone.
    SyncDirectory(directory_fd);
    unlinkat(directory_fd, mine.c_str(), 0);
    SyncDirectory(directory_fd);
    for (const ExchangeEntry& entry : entries) {
      struct stat left;
      if (fstatat(directory_fd, entry.temporary.c_str(), &left, AT_SYMLINK_NOFOLLOW) == 0 &&
          S_ISREG(left.st_mode)) {
        unlinkat(directory_fd, entry.temporary.c_str(), 0);
      }
    }
  }
  return named_by_others;
}

}  // namespace bbs
