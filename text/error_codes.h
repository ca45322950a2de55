// Numbered errors and program ends.
//
// Every failure of the three programs is a numbered error that travels, as a RunError, up to the
// one error handler of the program, which maps the number to its message. The numbers are those of
// the programs' error tables; the host layer turns its own failures into them. An error raised on
// a file carries that file's name, so that the handler can name a missing file from the error
// alone, and what the host said: the host path it met and the system's errno, which the handler
// tells the operator on standard error while the screen keeps its fixed message. A program ends by
// throwing ProgramEnd up to its entry, so that the terminal is always restored on the way out.
#ifndef TEXT_ERROR_CODES_H_
#define TEXT_ERROR_CODES_H_

#include <stdexcept>
#include <string>

namespace bbs {

enum class ErrorCode : int {
  OutOfData = 4,
  IllegalFunctionCall = 5,
  Overflow = 6,
  OutOfMemory = 7,
  SubscriptOutOfRange = 9,
  OutOfStringSpace = 14,
  StringFormulaTooComplex = 16,
  DeviceTimeout = 24,
  DeviceFault = 25,
  OutOfPaper = 27,
  FileNotFound = 53,
  DeviceIoError = 57,
  DiskFull = 61,
  InputPastEnd = 62,
  BadFileName = 64,
  TooManyFiles = 67,
  DeviceUnavailable = 68,
  PermissionDenied = 70,
  DiskNotReady = 71,
  DiskMediaError = 72,
  PathFileAccessError = 75,
  PathNotFound = 76,
  // A failure that has no number of its own ("any other" in the error tables).
  UnexpectedError = 255,
};

// The number of an error, as the error tables count it and as a message shows it.
constexpr int ErrorNumber(ErrorCode code) { return static_cast<int>(code); }

// What the host said of a failure, for the operator: where and why.
struct HostCause {
  // What the failure met on the host, whole and in UTF-8: a host path ("/srv/bbs/news/NEWS.TXT")
  // or a device ("printer /dev/lp0"); empty when not known.
  std::string subject;
  // The errno of the failure; 0 when the host reported it by none.
  int systemError = 0;
  // The reason in words where no errno says it ("not a regular file"); empty otherwise.
  std::string detail;

  // The reason in words: the detail, else the system's text of the errno; empty when neither.
  std::string Reason() const;
};

// A numbered error on its way to the program's error handler.
class RunError : public std::runtime_error {
 public:
  // file: the name of the file the failure met, as the messages show it ("NEWS.TXT"); empty
  // when the failure concerns no one file.
  explicit RunError(ErrorCode code, std::string file = {});
  RunError(ErrorCode code, std::string file, HostCause cause);
  ErrorCode code() const { return code_; }
  const std::string& file() const { return file_; }
  const HostCause& cause() const { return cause_; }
  std::string Reason() const { return cause_.Reason(); }

 private:
  ErrorCode code_;
  std::string file_;
  HostCause cause_;
};

// Ends the program with an exit status; caught only by the program's entry.
struct ProgramEnd {
  int status;
};

}  // namespace bbs

#endif  // TEXT_ERROR_CODES_H_
