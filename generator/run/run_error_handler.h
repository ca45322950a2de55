// The generator's one error handler: every numbered error of a run ends here, named by one
// fixed message in the status field of the title screen.
//
// Nothing is retried. The new bulletin files of the run are dropped unfinished on the error's
// way here, so the previous NEWS.ANS and NEWS.ASC stay as they were, and nothing is copied. The
// message comes from the error alone: a missing file is named by the file the error carries.
// Standard error gets the real reason: the host path and the system's word for the failure
// (OperatorLine).
#ifndef GENERATOR_RUN_RUN_ERROR_HANDLER_H_
#define GENERATOR_RUN_RUN_ERROR_HANDLER_H_

#include <string>
#include <string_view>

#include "generator/run/run_outcome.h"
#include "generator/run/run_request.h"
#include "generator/run/run_services.h"
#include "host/run_error.h"

namespace bbs {

// The generator's message of an error.
std::string RunErrorMessage(const RunError& error);

// operator_line on standard error, two beeps, what the printer holds of the echo sent, the
// message in the status field; the outcome is the end of the program with exit status 1.
RunOutcome StopRun(const RunRequest& request, const RunServices& run, std::string_view message,
                   std::string_view operator_line);

// StopRun with the message of the error, and on standard error what the host met and why.
RunOutcome HandleRunError(const RunRequest& request, const RunServices& run, const RunError& error);

}  // namespace bbs

#endif  // GENERATOR_RUN_RUN_ERROR_HANDLER_H_
