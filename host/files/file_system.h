// Files and directories, addressed by DOS paths.
//
// The programs name files as DOS paths ("C:\RA\NEWS\NEWS.TXT"): an optional drive letter, then
// directories separated by backslashes (forward slashes work too). FileSystem is the one door to
// the disk, so that the programs never see host paths or host error codes: every failure arrives
// as a RunError with the programs' error numbers and the name of the file it met (the last
// component of the DOS path, as the program wrote it). HostFileSystem is the real one; tests put a
// MemoryFileSystem in its place, or a ForwardingFileSystem that breaks one call of either
// (testing/). The printer has a door of its own (Printer).
#ifndef HOST_FILES_FILE_SYSTEM_H_
#define HOST_FILES_FILE_SYSTEM_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/run_error.h"

namespace bbs {

// What OpenInput accepts at a path.
enum class InputKind {
  // Whatever the path leads to, links followed: a news text may come through a pipe.
  AnyFile,
  // A regular file, links followed: a settings file such as BRAVIK.CFG. A FIFO or a device there
  // is PathFileAccessError at once, never a wait for a writer or an endless read.
  SettingsFile,
  // A regular file that is not a symbolic link (PathFileAccessError otherwise): a file the
  // program keeps for itself, such as the editor's scratch file.
  OwnFile,
};

// Who works in a working directory. One generator run and one editor session may work there side
// by side; two of the same kind would mix their files.
enum class DirectoryUser { Generator, Editor };

// A file open for reading.
class InputFile {
 public:
  virtual ~InputFile() = default;
  // Reads up to size bytes into buffer; 0 at the end of the file. A device error raises
  // RunError(DeviceIoError).
  virtual size_t Read(char* buffer, size_t size) = 0;
  // Starts the file again at its first byte, for a reader that looks at a text before it reads
  // it; false for one that cannot be read twice, such as a pipe or a device.
  virtual bool Rewind() { return false; }
  // The size of a file that has one before it is read (a regular file); none for a pipe or a
  // device, whose end only reading finds.
  virtual std::optional<uint64_t> Size() const { return std::nullopt; }
};

// A file open for writing, buffered in large blocks. What is written goes to a new file that
// takes the place of the file of that name only when the file system puts it in place
// (FileSystem::PutInPlace); until then the old file (or its absence) stands as it was.
class OutputFile {
 public:
  // Drops the new file unless it was put in place: a run that stops on an error leaves the
  // previous file under the name.
  virtual ~OutputFile() = default;
  // Raises RunError (DiskFull and the like) when the bytes cannot be written.
  virtual void Write(std::string_view bytes) = 0;
  // Writes out the buffer and closes the file; raises RunError on failure. Closing a closed file
  // does nothing.
  virtual void Close() = 0;
  // The size bytes at offset say only when the file was made (a SAUCE record's date): a present
  // file that differs from this one in such bytes alone stays in place as it is, those bytes and
  // all (FileSystem::PutInPlace). Told before those bytes are written.
  virtual void MarkStamp(uint64_t offset, size_t size) {
    (void)offset;
    (void)size;
  }
};

// A new file that took its place (FileSystem::PutInPlace), held as it was written: a copy of it
// is made from those bytes, whatever stands at its name by then (another user may have put a
// link there meanwhile).
class WrittenFile {
 public:
  virtual ~WrittenFile() = default;
  // The DOS path it was created by.
  virtual const std::string& path() const = 0;
};

// One copy to be made into a directory: of a written file, under a name.
struct FileCopy {
  const WrittenFile* file;
  // The copy's name, spelt exactly so: a file there whose name differs only in case is left
  // alone. Empty: the written file's own name, replacing the file there that DOS would take for
  // it, whatever its case.
  std::string exactName;
};

// A copy to be made before its file is written: the name the file will have (as the run writes
// it) and exactName as FileCopy has it.
struct PlannedCopy {
  std::string ownName;
  std::string exactName;
};

// What a copy into a directory achieved, and for a failed one why, for the operator.
struct CopyResult {
  enum Outcome {
    Delivered,  // the directory holds the new copies
    SameFile,   // the directory holds the sources themselves: nothing to copy
    Failed,     // nothing changed there
  };
  CopyResult(Outcome outcome_in, HostCause cause_in = {})  // NOLINT: an outcome is a result
      : outcome(outcome_in), cause(std::move(cause_in)) {}
  bool operator==(Outcome other) const { return outcome == other; }

  Outcome outcome;
  // For a failed copy, the first failure met: the copy's target on the host (the directory when
  // it is the directory that fails) and the reason.
  HostCause cause;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Opens an existing file of the kind. Missing: FileNotFound, or PathNotFound when a
  // directory of the path is missing.
  virtual std::unique_ptr<InputFile> OpenInput(const std::string& path,
                                               InputKind kind = InputKind::AnyFile) = 0;
  // Creates a file that replaces the one at path when put in place; a symbolic link, FIFO or device
  // at path is replaced, never written through. Raises at once what would keep the file from
  // being created there: PathFileAccessError for a directory or read-only file in the way or a
  // directory that takes no new file.
  virtual std::unique_ptr<OutputFile> CreateOutput(const std::string& path) = 0;
  // Replaces a file's whole content through a temporary file renamed over it, so that a failure
  // leaves the old file whole. A symbolic link at path is replaced, not followed.
  virtual void ReplaceFile(const std::string& path, std::string_view content) = 0;

  // Puts closed new files of this file system (CreateOutput) in place, all of them or none:
  // each takes the place of the file of its name, and a failure (or a signal) never leaves some
  // new beside some old. A file whose present bytes are its new ones (but for its stamps,
  // OutputFile::MarkStamp) is not replaced: the present file keeps its inode, bytes and time.
  // Gives back a handle to each, in the order given, to what now stands at its name. Raises
  // RunError on failure, naming the file that could not be put in place; every old file (or its
  // absence) then stands as it was.
  virtual std::vector<std::unique_ptr<WrittenFile>> PutInPlace(
      const std::vector<OutputFile*>& files) = 0;
  // One file alone.
  std::unique_ptr<WrittenFile> PutInPlace(OutputFile& file) {
    return std::move(PutInPlace(std::vector<OutputFile*>{&file}).front());
  }

  // Copies written files into a directory, each under its name (FileCopy), replacing the files
  // of those names; an empty directory is the current directory. Both or neither: every copy is
  // written to a temporary file there first, and they are renamed over the targets only when all
  // are whole, so a failure leaves every old file there as it was. A written file that already is
  // the file of its name there needs no copy (SameFile when that holds for all), and a file there
  // that holds its bytes (but for its stamps) is kept as it is, inode and time. Reports by its
  // result; never raises.
  virtual CopyResult CopyFiles(const std::vector<FileCopy>& copies,
                               const std::string& directory) = 0;
  // What copies into directory would meet before their first byte, found without writing
  // anything: a directory that cannot be reached or takes no new file, a read-only file or a
  // directory at a copy's name. The first one met, named as a failed CopyFiles names it; none
  // when nothing stands in the way (a file system that cannot tell says none).
  virtual std::optional<HostCause> CopyObstacle(const std::string& directory,
                                                const std::vector<PlannedCopy>& copies) {
    (void)directory;
    (void)copies;
    return std::nullopt;
  }

  // The names of what a directory holds, in code page 437 and in no order; none when it cannot
  // be read. Looked up as the copies are, so what is listed is where they go.
  virtual std::vector<std::string> DirectoryNames(const std::string& directory) = 0;

  // The host path that path names, whole and in UTF-8, as it is found on the host: what the
  // operator is told on standard error. The in-memory file system gives the path as written.
  virtual std::string HostName(const std::string& path) { return path; }

  // The process's current directory as a full path. ChangeDirectory to the name it gave leads
  // back to that directory, even when its name on the host cannot be written as a DOS path.
  virtual std::string CurrentDirectory() = 0;
  // PathNotFound when path does not name an existing directory that can be entered.
  virtual void ChangeDirectory(const std::string& path) = 0;
  // One directory whose parent exists: PathNotFound when the parent is missing,
  // PathFileAccessError when the name exists or may not be created, DiskFull on a full disk.
  // The new directory is named as the path spells it, in the case given.
  virtual void MakeDirectory(const std::string& path) = 0;
  // FileNotFound when there is no such file.
  virtual void DeleteFile(const std::string& path) = 0;

  // Looks the working directory up once, under the rule for links, and holds it: from then on
  // every file of a path that starts with directory as the program spells it (workDir +
  // "NEWS.TXT") is reached through the directory held, whatever stands at its name by now, and a
  // directory missing then stays missing for them. A link on the way that the rule does not
  // follow is PathFileAccessError. Gives back the warnings for the operator: for a run as root,
  // each directory on the way that a user other than root and the directory's owner could
  // replace, and who. Holding it again changes nothing.
  virtual std::vector<std::string> HoldWorkingDirectory(const std::string& directory) = 0;
  // Finishes in directory what runs that ended there left half done: a set of new files that a
  // killed run left half put in place stands whole again, the new set or the old, and the
  // temporary files of ended runs go. The first file system write there in a run does it first
  // (once a run for each directory); a run calls it for a directory it will write in only later,
  // so that the board's directory is whole from its start. Reports nothing.
  virtual void SettleDirectory(const std::string& directory) { (void)directory; }
  // The same for the directory that holds the file at path (a web page's, a feed's).
  virtual void SettleDirectoryOf(const std::string& path) { (void)path; }
  // Claims the working directory for user until the process ends, however it ends (holding it
  // first, HoldWorkingDirectory, when it is not held yet):
  // PathFileAccessError when another process of the same kind holds it, or when the claim cannot
  // be made in a directory that exists. A missing directory is not claimed; the program's first
  // file there fails with its own error.
  virtual void ClaimWorkingDirectory(const std::string& directory, DirectoryUser user) = 0;
};

}  // namespace bbs

#endif  // HOST_FILES_FILE_SYSTEM_H_
