/*
 * Words a RunError for two readers: ErrorMessage picks the screen text from a program's table, and
 * OperatorLine joins that text with the cause the host reported.
 */
#include "common/error_messages.h"

#include "text/cp437.h"

namespace bbs {

std::string ErrorMessage(const ErrorMessageTable& table, const RunError& error) {
  // Decided before the table is searched, so an entry for FileNotFound there has no effect.
  if (error.code() == ErrorCode::FileNotFound) return error.file() + " not found.";
  for (const ErrorText& entry : table.texts) {
    if (entry.code == error.code()) return std::string(entry.text);
  }
  return std::string(table.fallback);
}

std::string OperatorLine(const RunError& error, std::string_view message) {
  const std::string& subject = error.cause().subject;
  const std::string reason = error.Reason();
  const std::string said = Cp437ToUtf8(message);
  if (!subject.empty()) return subject + ": " + (reason.empty() ? said : reason);
  if (!reason.empty()) return said + " (" + reason + ")";
  return said;
}

}  // namespace bbs
