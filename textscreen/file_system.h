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

// A file open for reading.
class InputFile {
 public:
  virtual ~InputFile() = default;
  // Reads up to size bytes into buffer; 0 at the end of the file. A device error raises
  // RunError(kDeviceIoError).
  virtual size_t Read(char* buffer, size_t size) = 0;
  // Starts the file again at its first byte, for a reader that looks at a text before it reads
  // it; false for one that cannot be read twice, such as a pipe or a device.
  virtual bool Rewind() { return false; }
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

  // Opens an existing file. Missing: kFileNotFound, or kPathNotFound when a directory of the
  // path is missing. follow_links false refuses a symbolic link as the last component.
  virtual std::unique_ptr<InputFile> OpenInput(const std::string& path,
                                               bool follow_links = true) = 0;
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
};

// Reads a whole (small) file, such as BRAVIK.CFG.
std::string ReadWholeFile(FileSystem& files, const std::string& path, bool follow_links = true);

}  // namespace bbs

#endif  // TEXTSCREEN_FILE_SYSTEM_H_
