// A disk in memory, for running the programs in tests, fuzzers and benchmarks without touching
// the host's.
//
// Files and directories are kept by their whole DOS path as the programs name them made whole:
// upper case, backslashes, no trailing one, relative paths taken from the current directory
// ("C:\WORK\NEWS.TXT"; the root of drive C: is "C:"). The generator's own paths already are in
// that form, so a test may read and set `files`, `readOnly` and `room` by them directly; Key
// gives the form of any other path.
//
// By default every directory exists, on every drive: a test about files need not make their
// directories. With everyDirectoryExists off only the root of C:, the directories added with
// AddDirectory and those the program makes exist, and every other drive is unavailable
// (DeviceUnavailable), as an unmapped one is on the host; a missing directory on the way is then
// PathNotFound.
//
// A new file keeps the FileSystem's contract as the host's does: it is written beside the old
// one, whose content stays in `files` until PutInPlace puts the new bytes in its place; a new
// file dropped before that (a failing run) leaves the old file whole, or no file. The paths that
// were put in place are noted in `committed`; a new file whose bytes are there already (but for
// its stamps) leaves the present file as it is, noted in `kept`. A written file is held as the
// bytes now at its name, and a copy is made of those, whatever `files` holds there by then.
#ifndef TESTING_MEMORY_FILE_SYSTEM_H_
#define TESTING_MEMORY_FILE_SYSTEM_H_

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "host/files/file_system.h"

namespace bbs {

class MemoryFileSystem : public FileSystem {
 public:
  // The content of each file by its key.
  std::map<std::string, std::string> files;
  // Files that can be read but neither replaced nor created anew (PathFileAccessError).
  std::set<std::string> readOnly;
  // Bytes a new file may take before a write to it fails with DiskFull; no entry: no limit.
  std::map<std::string, size_t> room;
  // Every path opened for reading, as the program named it, in order.
  std::vector<std::string> opened;
  // Every working directory held and claimed, as the program named it, in order.
  std::vector<std::string> held;
  std::vector<std::string> claimed;
  // What HoldWorkingDirectory warns of.
  std::vector<std::string> holdWarnings;
  // Every new file put in place, by its key, in order; and every one that found its bytes
  // there already (but for its stamps) and left the present file as it was.
  std::vector<std::string> committed;
  std::vector<std::string> kept;
  // Another process of the same kind holds every working directory.
  bool heldElsewhere = false;
  // False: only the directories that were added or made exist, on drive C: alone.
  bool everyDirectoryExists = true;

  // The key of a path. A drive other than C: raises 68 unless every directory exists.
  std::string Key(const std::string& path) const;
  void AddDirectory(const std::string& path) { directories_.insert(Key(path)); }
  void PutFile(const std::string& path, std::string content) { files[Key(path)] = content; }
  // The content of the file at path; null when there is none.
  const std::string* File(const std::string& path) const;
  bool DirectoryExists(const std::string& path) const { return IsDirectory(Key(path)); }

  std::unique_ptr<InputFile> OpenInput(const std::string& path,
                                       InputKind kind = InputKind::AnyFile) override;
  std::unique_ptr<OutputFile> CreateOutput(const std::string& path) override;
  void ReplaceFile(const std::string& path, std::string_view content) override;
  // Only files this disk created; none fails.
  using FileSystem::PutInPlace;
  std::vector<std::unique_ptr<WrittenFile>> PutInPlace(
      const std::vector<OutputFile*>& files) override;
  // Into a directory that exists; a read-only target or a directory in its place fails them
  // all. A copy onto the written file itself is none, as long as the name still holds what was
  // written.
  CopyResult CopyFiles(const std::vector<FileCopy>& copies, const std::string& directory) override;
  // What CopyFiles would fail on, but for a copy onto the written file itself.
  std::optional<HostCause> CopyObstacle(const std::string& directory,
                                        const std::vector<PlannedCopy>& copies) override;
  std::vector<std::string> DirectoryNames(const std::string& directory) override;
  // "C:\" at first.
  std::string CurrentDirectory() override;
  void ChangeDirectory(const std::string& path) override;
  void MakeDirectory(const std::string& path) override;
  void DeleteFile(const std::string& path) override;
  std::vector<std::string> HoldWorkingDirectory(const std::string& directory) override;
  void ClaimWorkingDirectory(const std::string& directory, DirectoryUser user) override;

 private:
  class Output;
  class Written;

  bool IsDirectory(const std::string& key) const;
  // The key of a file or directory to be made: its directory must exist, and no directory may
  // stand in its place.
  std::string NewEntryKey(const std::string& path) const;

  std::set<std::string> directories_;
  std::string current_ = "C:";
};

}  // namespace bbs

#endif  // TESTING_MEMORY_FILE_SYSTEM_H_
