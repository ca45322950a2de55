// Files, directories and the printer, addressed by DOS paths.
//
// The programs name files as DOS paths ("C:\RA\NEWS\NEWS.TXT"): an optional drive letter, then
// directories separated by backslashes (forward slashes work too). FileSystem is the one door to
// the disk, so that the programs never see host paths or host error codes: every failure arrives
// as a RunError with the programs' error numbers. HostFileSystem is the real one; tests may put a
// fault-injecting one in its place.
#ifndef TEXTSCREEN_FILE_SYSTEM_H_
#define TEXTSCREEN_FILE_SYSTEM_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace bbs {

// What OpenInput accepts at a path.
enum class InputKind {
  // Whatever the path leads to, links followed: a news text may come through a pipe.
  kAnyFile,
  // A regular file, links followed: a settings file such as BRAVIK.CFG. A FIFO or a device there
  // is kPathFileAccessError at once, never a wait for a writer or an endless read.
  kSettingsFile,
  // A regular file that is not a symbolic link (kPathFileAccessError otherwise): a file the
  // program keeps for itself, such as the editor's scratch file.
  kOwnFile,
};

// Who works in a working directory. One generator run and one editor session may work there side
// by side; two of the same kind would mix their files.
enum class DirectoryUser { kGenerator, kEditor };

// A file open for reading.
class InputFile {
 public:
  virtual ~InputFile() = default;
  // Reads up to size bytes into buffer; 0 at the end of the file. A device error raises
  // RunError(kDeviceIoError).
  virtual size_t Read(char* buffer, size_t size) = 0;
};

// A file open for writing, buffered in large blocks.
class OutputFile {
 public:
  // Writes out what is still buffered, ignoring errors: a run that stops on an error keeps in
  // each file everything it wrote before the error.
  virtual ~OutputFile() = default;
  // Raises RunError (kDiskFull and the like) when the bytes cannot be written.
  virtual void Write(std::string_view bytes) = 0;
  // Writes out the buffer and closes the file; raises RunError on failure.
  virtual void Close() = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;

  // Opens an existing file of the kind. Missing: kFileNotFound, or kPathNotFound when a
  // directory of the path is missing.
  virtual std::unique_ptr<InputFile> OpenInput(const std::string& path,
                                               InputKind kind = InputKind::kAnyFile) = 0;
  // Creates a file, replacing an existing one.
  virtual std::unique_ptr<OutputFile> CreateOutput(const std::string& path) = 0;
  // Replaces a file's whole content through a temporary file renamed over it, so that a failure
  // leaves the old file whole. A symbolic link at path is replaced, not followed.
  virtual void ReplaceFile(const std::string& path, std::string_view content) = 0;

  // To the first line printer, CR LF after the text when end_line. The printer is opened at the
  // first write; kDeviceFault when it cannot be, kOutOfPaper when it is full, kDeviceIoError
  // for other write errors. Writes may be buffered until FlushPrinter.
  virtual void PrinterWrite(std::string_view text, bool end_line) = 0;
  virtual void FlushPrinter() = 0;

  // Copies a file into a directory under the same name, replacing a file of that name; an empty
  // directory is the current directory. The copy is written to a temporary file there and renamed,
  // so the target is never half-written. A copy onto the source itself does nothing and fails.
  // Reports by its result; never raises.
  virtual bool CopyFile(const std::string& source, const std::string& directory) = 0;
  // True when directory holds source itself (the same file, by device and inode).
  virtual bool IsSameFile(const std::string& source, const std::string& directory) = 0;

  // The process's current directory as a full path.
  virtual std::string CurrentDirectory() = 0;
  // kPathNotFound when path does not name an existing directory that can be entered.
  virtual void ChangeDirectory(const std::string& path) = 0;
  // One directory whose parent exists: kPathNotFound when the parent is missing,
  // kPathFileAccessError when the name exists or may not be created, kDiskFull on a full disk.
  virtual void MakeDirectory(const std::string& path) = 0;
  // kFileNotFound when there is no such file.
  virtual void DeleteFile(const std::string& path) = 0;

  // Claims the working directory for user until the process ends, however it ends:
  // kPathFileAccessError when another process of the same kind holds it. A directory that cannot
  // be reached is not claimed; the program's first file there fails with its own error.
  virtual void ClaimWorkingDirectory(const std::string& directory, DirectoryUser user) = 0;
};

}  // namespace bbs

#endif  // TEXTSCREEN_FILE_SYSTEM_H_
