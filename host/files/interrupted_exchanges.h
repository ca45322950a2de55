// Sets of new files that a killed run left half put in place, finished by the next run.
//
// A set of new files (a bulletin's NEWS.ANS and NEWS.ASC, and whatever else it delivers) takes
// its place by one exchange of names per file (ReplacementFile::PutAllInPlace): each new file,
// whole and on the disk, trades names with the old one, which waits under the new file's
// temporary name until every exchange is made. Signals wait while that goes on, but nothing holds
// off SIGKILL, the OOM killer or a power cut: between two exchanges they leave a new file of one
// kind beside an old one of the other, and the old half waiting under a temporary name.
//
// So before the first exchange a record of the set is written into each directory concerned and
// forced to the disk, with the files: for each file the target's name, the temporary name it
// waits under, the identity (device and inode) of the new file and its size. It goes once every
// exchange is made, before the old files are removed. The next run that writes in the directory
// finishes a record whose process is gone before anything else there: it makes each exchange not
// yet made, so that the new set stands whole, and when one cannot be made, or a file waiting is not
// of its size (a power cut came before the files reached the disk), it undoes those made, so that
// the old set stands whole; then it removes the record and the files left under the temporary
// names. Every run that writes in a directory calls FinishInterruptedExchanges there first
// (RemoveLeftoversOfEndedRuns does). A record is acted on only when it belongs to the running user
// or to root (whose records nobody else can make), and it is first renamed to a name of the acting
// run's own, so that two runs never finish one record at once. The temporary names a record still
// names are never removed as leftovers. A record of the running user's that reads as none (empty,
// or cut short: its run was killed while it wrote it, before any exchange) is a leftover once its
// process is gone, and goes.
#ifndef HOST_FILES_INTERRUPTED_EXCHANGES_H_
#define HOST_FILES_INTERRUPTED_EXCHANGES_H_

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace bbs {

// One file of a set: its target's name in the directory, the temporary name it waits under, the
// new file's identity and its size, whole.
struct ExchangeEntry {
  std::string target;
  std::string temporary;
  dev_t device = 0;
  ino_t inode = 0;
  std::optional<uint64_t> size;  // none in a record of the first form, written after the forcing
};

// The record of one set in one directory, from Write until it is dropped.
class ExchangeRecord {
 public:
  ExchangeRecord() = default;
  // Removes the record, if it was written (the exchanges it names are done or undone).
  ~ExchangeRecord();
  ExchangeRecord(const ExchangeRecord&) = delete;
  ExchangeRecord& operator=(const ExchangeRecord&) = delete;

  // Writes the record of entries into the directory that directory_fd holds (an O_PATH
  // descriptor will do; a copy is kept) and starts its writes to the disk. 0 or the errno of the
  // failure, after which there is no record.
  int Write(int directory_fd, const std::vector<ExchangeEntry>& entries);
  // Forces the written record and its directory to the disk, which must come before the first
  // exchange it names. 0 or the errno of the failure, after which there is no record.
  int Force();
  // Removes the record and forces the directory to the disk.
  void Drop();

 private:
  int directoryFd_ = -1;
  int fd_ = -1;  // the record, from Write until Force
  std::string name_;
};

// Finishes, in the directory that directory_fd holds, every set whose record a run that is gone
// left there, as said above, of the records found there under the names records (each one that
// ExchangeRecordProcess takes for a record). Gives back the temporary names that the records of
// other runs (at work still, or not to be trusted) name: they are no leftovers.
std::set<std::string> FinishInterruptedExchanges(int directory_fd,
                                                 const std::vector<std::string>& records);

// The process id in a record's name, or 0 when the name is none.
long ExchangeRecordProcess(const std::string& name);

}  // namespace bbs

#endif  // HOST_FILES_INTERRUPTED_EXCHANGES_H_
