/*
 * Builds a program's context, replacing null diagnostics or output with file-level objects so that
 * the accessors need no null check.
 */
#include "host/process/program_context.h"

#include <utility>

namespace bbs {
namespace {

SilentDiagnostics silence;
DiscardedOutput discarded;

}  // namespace

// The environment, diagnostics and output are not copied and must outlive the context.
ProgramContext::ProgramContext(const Environment& environment, ProgramArguments arguments,
                               Diagnostics* diagnostics, CalendarDate today, TextOutput* output)
    : environment_(environment),
      arguments_(std::move(arguments)),
      diagnostics_(diagnostics != nullptr ? diagnostics : &silence),
      today_(today),
      output_(output != nullptr ? output : &discarded) {}

}  // namespace bbs
