#include "host/process/program_context.h"

#include "text/dos_text.h"

namespace bbs {
namespace {

std::string JoinedTail(const std::vector<std::string>& args) {
  std::string tail;
  bool first = true;
  for (const std::string& arg : args) {
    if (arg.starts_with("--")) continue;
    if (!first) tail += ' ';
    tail += arg;
    first = false;
  }
  size_t start = tail.find_first_not_of(' ');
  tail.erase(0, start == std::string::npos ? tail.size() : start);
  return tail;
}

std::vector<LongOption> LongOptionsOf(const std::vector<std::string>& args) {
  std::vector<LongOption> options;
  for (const std::string& arg : args) {
    if (!arg.starts_with("--")) continue;
    const size_t equals = arg.find('=');
    if (equals == std::string::npos) {
      options.push_back({arg.substr(2), std::nullopt});
    } else {
      options.push_back({arg.substr(2, equals - 2), arg.substr(equals + 1)});
    }
  }
  return options;
}

SilentDiagnostics silence;
DiscardedOutput discarded;

}  // namespace

ProgramContext::ProgramContext(const Environment& environment, const std::vector<std::string>& args,
                               Diagnostics* diagnostics, CalendarDate today, TextOutput* output)
    : environment_(environment),
      tailAsTyped_(JoinedTail(args)),
      tail_(DosUpperCase(tailAsTyped_)),
      longOptions_(LongOptionsOf(args)),
      diagnostics_(diagnostics != nullptr ? diagnostics : &silence),
      today_(today),
      output_(output != nullptr ? output : &discarded) {}

}  // namespace bbs
