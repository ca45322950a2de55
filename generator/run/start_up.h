// The start of a bravik run, before the help or the title screen: the progress lines on the plain
// console, the working directory's check and the text mode.
#ifndef GENERATOR_RUN_START_UP_H_
#define GENERATOR_RUN_START_UP_H_

#include "generator/run/run_outcome.h"
#include "generator/run/run_request.h"
#include "generator/run/run_services.h"

namespace bbs {

// The start-up lines, the first two on the plain console and the rest in the text mode. Without
// the working directory there is nothing to read: the outcome is then the explanation of how to
// set it and the end of the program. The help screen reads nothing, so it needs none.
RunOutcome StartUp(const RunRequest& request, const RunServices& run);

}  // namespace bbs

#endif  // GENERATOR_RUN_START_UP_H_
