// Error messages: the one line of text by which a program names an error.
//
// Each program keeps its own table of texts by error number, because the two programs word some
// errors differently; the rules around the table are the same for both. A missing file is named
// by the file the error carries ("NEWS.TXT not found."), and a number without a text of its own
// gets the table's fallback.
#ifndef COMMON_ERROR_MESSAGES_H_
#define COMMON_ERROR_MESSAGES_H_

#include <span>
#include <string>
#include <string_view>

#include "host/run_error.h"

namespace bbs {

struct ErrorText {
  ErrorCode code;
  std::string_view text;
};

struct ErrorMessageTable {
  std::span<const ErrorText> texts;
  std::string_view fallback;  // every number that has no text of its own
};

// The message of error by table: for FileNotFound the file's name followed by " not found.".
std::string ErrorMessage(const ErrorMessageTable& table, const RunError& error);

// The line for the operator on standard error about error, whose screen message (CP437) is
// message: what the host met and why ("/srv/bbs/news/NEWS.TXT: No such file or directory"); the
// message stands in for what the host did not say.
std::string OperatorLine(const RunError& error, std::string_view message);

}  // namespace bbs

#endif  // COMMON_ERROR_MESSAGES_H_
