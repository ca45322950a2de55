// Numbered errors.
//
// Every failure of the three programs is a numbered error that travels, as a RunError, up to the
// one error handler of the program, which maps the number to its message. An error raised on a
// file carries that file's name, so that the handler can name a missing file from the error
// alone, and what the host said: the host path it met and the system's errno, which the handler
// tells the operator on standard error while the screen keeps its fixed message. The handler
// returns the end of the program to the program's entry, which gives the terminal back.
#ifndef HOST_RUN_ERROR_H_
#define HOST_RUN_ERROR_H_

#include <stdexcept>
#include <string>

#include "text/error_codes.h"

namespace bbs {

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

}  // namespace bbs

#endif  // HOST_RUN_ERROR_H_
