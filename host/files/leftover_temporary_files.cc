#include "host/files/leftover_temporary_files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <set>
#include <utility>
#include <vector>

#include "host/files/dos_path.h"
#include "host/files/interrupted_exchanges.h"

namespace bbs {
namespace {

constexpr std::string_view kPrefix = ".~";

// Sixteen hex digits from the kernel's random source.
std::string RandomPart() {
  unsigned long long value = 0;
  auto* bytes = reinterpret_cast<char*>(&value);
  size_t got = 0;
  while (got < sizeof value) {
    ssize_t n = getrandom(bytes + got, sizeof value - got, 0);
    if (n > 0) {
      got += static_cast<size_t>(n);
    } else if (errno != EINTR) {
      break;  // the creation's O_EXCL and its retries still keep the file the run's own
    }
  }
  // Sixteen digits and the terminating null.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", value);
  return text;
}

bool AllOf(std::string_view text, bool (*accept)(char)) {
  if (text.empty()) return false;
  for (char ch : text) {
    if (!accept(ch)) return false;
  }
  return true;
}

bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool IsAlnum(char ch) {
  return IsDigit(ch) || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

}  // namespace

// Whether the process may still be at work: only a process that surely does not exist is gone.
bool ProcessIsGone(long pid) { return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

std::string TemporaryNameFor(std::string_view name, std::string_view suffix) {
  return std::string(kPrefix) + std::string(name) + "." + std::to_string(getpid()) + "." +
         RandomPart() + std::string(suffix);
}

long TemporaryNameProcess(std::string_view name, std::string_view suffix) {
  if (name.size() <= kPrefix.size() + suffix.size() || name.substr(0, kPrefix.size()) != kPrefix ||
      name.substr(name.size() - suffix.size()) != suffix) {
    return 0;
  }
  name.remove_suffix(suffix.size());
  const size_t last_dot = name.find_last_of('.');
  if (last_dot == std::string_view::npos || !AllOf(name.substr(last_dot + 1), IsAlnum)) return 0;
  name = name.substr(0, last_dot);
  const size_t pid_dot = name.find_last_of('.');
  if (pid_dot == std::string_view::npos || pid_dot < kPrefix.size()) return 0;
  const std::string_view digits = name.substr(pid_dot + 1);
  if (!AllOf(digits, IsDigit) || digits.size() > 9) return 0;
  long pid = 0;
  for (char ch : digits) pid = pid * 10 + (ch - '0');
  return pid;
}

void RemoveLeftoversOfEndedRuns(int directory_fd) {
  // One listing serves both: the records and the temporary files found in it.
  std::vector<std::string> records;
  std::vector<std::string> temporaries;
  for (std::string& name : DirectoryEntries(directory_fd)) {
    if (ExchangeRecordProcess(name) > 0) {
      records.push_back(std::move(name));
    } else if (TemporaryNameProcess(name) > 0) {
      temporaries.push_back(std::move(name));
    }
  }
  // The sets that ended runs left half in place are finished first: their files waiting under
  // temporary names are no leftovers.
  const std::set<std::string> recorded =
      records.empty() ? std::set<std::string>() : FinishInterruptedExchanges(directory_fd, records);
  const uid_t me = geteuid();
  const long self = getpid();
  for (const std::string& name : temporaries) {
    const long pid = TemporaryNameProcess(name);
    if (pid == self || recorded.count(name) != 0) continue;
    struct stat file;
    if (fstatat(directory_fd, name.c_str(), &file, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (!S_ISREG(file.st_mode) || file.st_uid != me || !ProcessIsGone(pid)) continue;
    unlinkat(directory_fd, name.c_str(), 0);
  }
}

}  // namespace bbs
