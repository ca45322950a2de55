// Replacing a file whole: a new file is written beside it and renamed over it.
//
// A bulletin board must never show a half-written bulletin, and a failed save must leave the
// previous BRAVIK.CFG whole. So the new content goes to a temporary file in the same directory,
// is forced to the disk, and only then takes the place of the old file in one rename. A failure
// on the way removes the temporary file and leaves the old one as it was. While it exists, the
// temporary file is registered with the temporary file registry, so that an early end of the
// program removes it too.
#ifndef HOST_FILES_REPLACE_BY_RENAME_H_
#define HOST_FILES_REPLACE_BY_RENAME_H_

#include <sys/types.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bbs {

class ExchangeRecord;
class SettledDirectories;

// The new file of one target, written under a temporary name beside it. Destroyed before it was
// put in place, it removes the temporary file: the target stays as it was.
class ReplacementFile {
 public:
  ReplacementFile(std::string directory, std::string name);
  // The same in the directory that directory_fd holds (an O_PATH descriptor will do; this object
  // keeps a copy of it), directory its name in messages: every create, rename and removal goes
  // through the descriptor, so that the directory's path, changed meanwhile, plays no part.
  // settled, when given, keeps the directories the run has settled already (Create).
  ReplacementFile(int directory_fd, std::string directory, std::string name,
                  SettledDirectories* settled = nullptr);
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // Creates the temporary file under a fresh random name (leftover_temporary_files.h), after
  // removing what killed runs left in the directory (unless the run's settled directories hold
  // it already), readable and writable by this user alone
  // until Finish. Returns 0 or the errno of the failure.
  int Create();
  // The temporary file's descriptor, open for reading and writing from Create until the object
  // goes: after Finish, the file as it was written, wherever its name has moved meanwhile.
  int fd() const { return fd_; }
  // The target's name in its directory.
  const std::string& name() const { return name_; }
  // Nothing more is written: the file gets the old file's owner and its permissions but the
  // set-id and sticky bits (when it cannot be given to that owner, no more of them than a new
  // file of this user's gets; replacing no file, what a new file gets) and, unless not to_disk,
  // is forced to the disk. 0 or an errno.
  int Finish(bool to_disk = true);
  // Forces a finished file to the disk if Finish did not; 0 or an errno.
  int ForceToDisk();
  // The file it replaces, open for reading (OpenPresentFile), or -1.
  int OpenTarget() const;
  // Whether the target's name still holds the file open at present_fd.
  bool TargetIs(int present_fd) const;
  // The new file is not to take its place after all: its temporary name goes, the descriptor
  // stays open.
  void DropName();
  // Renames the finished file over the target; 0 or an errno, the temporary file kept for
  // Discard then.
  int PutInPlace();
  // Finished files that replace their targets together, forced to the disk here (those Finish
  // forced already need nothing more): each takes its target's place keeping
  // the old file (or its absence) at hand, so that the first failure can put every old one back.
  // Returns 0 or the errno of that failure, after which the targets are as they were (on a file
  // system that cannot exchange two names, those renamed before stay); *failed, when given, is
  // then the index of the file that failed. A run killed between two exchanges leaves a record
  // of the set that the next run in the directory finishes (interrupted_exchanges.h).
  static int PutAllInPlace(const std::vector<ReplacementFile*>& files, size_t* failed = nullptr);
  // Removes the temporary file, if it still exists.
  void Discard();

 private:
  // Exchanges the finished file with the target, the old one staying under the temporary name;
  // without a target, the file just takes the name. 0 or an errno.
  int SwapIn();
  // Undoes SwapIn.
  void SwapBack();
  // After SwapIn: the old file is removed, the new one stays.
  void DropOld();
  // Best effort: makes a rename in the directory survive a power cut.
  void SyncDirectory() const;
  // A new descriptor of the directory (O_PATH will do), or -1.
  int OpenDirectory() const;
  // A directory's record of a set, and the index of the set's first file there.
  struct RecordOf {
    std::unique_ptr<ExchangeRecord> record;
    size_t first;
  };
  // Writes the records of a set into its directories before the first exchange, not yet forced
  // to the disk; 0 or the errno of the failure, *failed then the index of a file whose
  // directory's record failed.
  static int WriteRecords(const std::vector<ReplacementFile*>& files,
                          std::vector<RecordOf>* records, size_t* failed);
  // The directory for the *at calls, and a name in it as those calls take it.
  int Dir() const;
  std::string At(const std::string& name) const;

  // What killed runs left in the directory goes, once a run when settled_ keeps count.
  void Settle() const;

  int directoryFd_ = -1;  // the directory held, or -1 to go by directory_
  bool byDescriptor_ = false;
  SettledDirectories* settled_ = nullptr;

  std::string directory_;
  std::string name_;
  std::string temporaryName_;  // its name in the directory
  std::string temporary_;      // as the *at calls take it; empty while no temporary file exists
  std::string registered_;     // the temporary file's path for the registry
  int fd_ = -1;
  bool finished_ = false;
  bool onDisk_ = false;
  // The old file's owner and permissions without the set-id and sticky bits, for the new one
  // when giveAway_.
  bool giveAway_ = false;
  uid_t owner_ = 0;
  gid_t group_ = 0;
  mode_t mode_ = 0;
  enum class Swap { None, OldKept, NoOld } swap_ = Swap::None;
};

// Writes the content through fill (given the temporary file's descriptor; returns 0 or an errno)
// and renames the result to name in directory. The new file keeps the owner and permissions of
// the file it replaces, as Finish gives them. Returns 0 or the errno of the first failure.
int ReplaceByRename(const std::string& directory, const std::string& name,
                    const std::function<int(int fd)>& fill);
// The same in the directory that directory_fd holds (directory its name in messages), settled
// as ReplacementFile's constructor has it.
int ReplaceByRename(int directory_fd, const std::string& directory, const std::string& name,
                    const std::function<int(int fd)>& fill, SettledDirectories* settled = nullptr);

}  // namespace bbs

#endif  // HOST_FILES_REPLACE_BY_RENAME_H_
