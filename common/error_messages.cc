#include "common/error_messages.h"

namespace bbs {

std::string ErrorMessage(const ErrorMessageTable& table, const RunError& error) {
  if (error.code() == FileNotFound) return error.file() + " not found.";
  for (const ErrorText& entry : table.texts) {
    if (entry.code == error.code()) return std::string(entry.text);
  }
  return std::string(table.fallback);
}

}  // namespace bbs
