// The file system of the host, reached through DOS paths.
//
// Every operation resolves its DOS path (DosPathResolver: drive letters, either separator,
// names found regardless of case) and turns host failures into the programs' errors through
// HostError, with the name of the file as the program wrote it: DeviceUnavailable for a drive
// letter that names no host directory, PathNotFound when a directory on the way is missing,
// FileNotFound for a missing file to read or delete, the rest by ErrorCodeForErrno. A regular
// file without any write permission is read-only, as a DOS file with that attribute: it is not
// overwritten (PathFileAccessError). New files, copies and
// whole-file replacements go through a temporary file renamed into place. ChangeDirectory back to
// what CurrentDirectory named always returns there, whatever that directory's host name holds.
// Before each step that can make the program wait (opening or creating a file, writing a block
// of it, a copy) the before_blocking hook runs, so that the screen can show
// what is being waited on.
// A working directory is claimed by a lock on the directory itself (HostDirectoryClaim).
#ifndef HOST_FILES_HOST_FILE_SYSTEM_H_
#define HOST_FILES_HOST_FILE_SYSTEM_H_

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/files/dos_path.h"
#include "host/files/file_system.h"
#include "host/files/host_directory_claim.h"
#include "host/files/host_file_handles.h"
#include "host/files/replace_by_rename.h"
#include "host/files/settled_directories.h"
#include "host/process/diagnostics.h"
#include "host/process/environment.h"

namespace bbs {

class HostFileSystem : public FileSystem {
 public:
  // diagnostics, when given, hears the warnings of the copies (two names of one target in the
  // copy directory, differing only in case).
  explicit HostFileSystem(const Environment& env, std::function<void()> before_blocking = {},
                          Diagnostics* diagnostics = nullptr);
  ~HostFileSystem() override;

  std::unique_ptr<InputFile> OpenInput(const std::string& path,
                                       InputKind kind = InputKind::AnyFile) override;
  std::unique_ptr<OutputFile> CreateOutput(const std::string& path) override;
  void ReplaceFile(const std::string& path, std::string_view content) override;
  std::string HostName(const std::string& path) override;

  using FileSystem::PutInPlace;
  std::vector<std::unique_ptr<WrittenFile>> PutInPlace(
      const std::vector<OutputFile*>& files) override;
  CopyResult CopyFiles(const std::vector<FileCopy>& copies, const std::string& directory) override;
  std::optional<HostCause> CopyObstacle(const std::string& directory,
                                        const std::vector<PlannedCopy>& copies) override;
  std::vector<std::string> DirectoryNames(const std::string& directory) override;

  std::string CurrentDirectory() override;
  void ChangeDirectory(const std::string& path) override;
  void MakeDirectory(const std::string& path) override;
  void DeleteFile(const std::string& path) override;

  std::vector<std::string> HoldWorkingDirectory(const std::string& directory) override;
  void SettleDirectory(const std::string& directory) override;
  void SettleDirectoryOf(const std::string& path) override;
  void ClaimWorkingDirectory(const std::string& directory, DirectoryUser user) override;

 private:
  // The working directory, looked up once and held.
  struct HeldDirectory {
    std::string dos;    // as the program spells it
    int fd = -1;        // O_PATH; -1 when nothing was there to hold
    std::string shown;  // its host path as it was found, whole
  };
  // A DOS path on the host: below the working directory held, through the directory held.
  HostPath Resolve(const std::string& dos_path) const;
  // The working directory held, or -1.
  int HeldFd() const { return held_ ? held_->fd : -1; }

  // Where a copy of a written file into directory (found and held by OpenCopyDirectory) lands;
  // false when it cannot be made. *why names the directory and says why it failed.
  struct CopyTarget;
  bool FindCopyTarget(const WrittenFile& source, const CopyTarget& directory, CopyTarget* target,
                      HostCause* why) const;
  // The directory part of it: the directory found and held in *target.
  bool OpenCopyDirectory(const std::string& directory, CopyTarget* target, HostCause* why) const;
  // The name a copy of a file of that name takes in the directory held.
  static std::string CopyNameThere(int directory_fd, const std::string& own_name);
  // Whether what stands at name keeps any copy from its place: a read-only file, a directory.
  static bool StandsInTheWay(int directory_fd, const std::string& name, HostCause* why);
  CopyResult CopyInto(const std::vector<FileCopy>& copies, const std::string& directory) const;
  // A new file beside the target for the copy of the source, to be written (CopyFd), then
  // finished (forced to the disk) before it takes its place; none when the target is the source
  // itself. False when the copy cannot be made, *why naming the target and saying why.
  bool MakeCopy(const CopyTarget& target, std::unique_ptr<ReplacementFile>* copy,
                HostCause* why) const;

  // The warning when directory, which holds names, holds other names that are name ignoring
  // case; empty otherwise.
  static std::string CaseTwinWarning(const std::string& directory,
                                     const std::vector<std::string>& names,
                                     const std::string& name);

  // What HostName gives.
  std::string ShownName(const std::string& path) const;

  void BeforeBlocking() const {
    if (beforeBlocking_) beforeBlocking_();
  }

  std::function<void()> beforeBlocking_;
  Diagnostics* diagnostics_;
  DosPathResolver resolver_;
  // The directory that CurrentDirectory last named, held open, and the name it gave.
  int currentDirectoryFd_ = -1;
  std::string currentDirectoryName_;
  std::optional<HeldDirectory> held_;
  std::unique_ptr<HostDirectoryClaim> claim_;
  // Every directory this run has settled (what ended runs left there finished and removed),
  // each once; copies are made by a method that changes nothing else.
  mutable SettledDirectories settled_;
};

}  // namespace bbs

#endif  // HOST_FILES_HOST_FILE_SYSTEM_H_
