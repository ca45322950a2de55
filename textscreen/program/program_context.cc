/*
 * Builds the command tail once, at construction; the environment is kept by reference and must
 * outlive the context.
 */
#include "textscreen/program/program_context.h"

#include "textscreen/screen/dos_text.h"

namespace bbs {
namespace {

std::string JoinedTail(const std::vector<std::string>& args) {
  std::string tail;
  for (size_t i = 0; i < args.size(); ++i) {
    if (i > 0) tail += ' ';
    tail += args[i];
  }
  size_t start = tail.find_first_not_of(' ');
  // A tail of blanks only has no first non-blank, so all of it goes.
  tail.erase(0, start == std::string::npos ? tail.size() : start);
  return DosUpperCase(tail);
}

}  // namespace

ProgramContext::ProgramContext(const Environment& environment,
                               const std::vector<std::string>& args)
    : environment_(environment), tail_(JoinedTail(args)) {}

}  // namespace bbs
