// The one-page summary of the generator's command line, shown by "BRAVIK /?" (or "?", "-?")
// instead of the title screen.
#ifndef GENERATOR_RUN_HELP_SCREEN_H_
#define GENERATOR_RUN_HELP_SCREEN_H_

#include "generator/run/run_outcome.h"
#include "screen/text_screen.h"

namespace bbs {

// Draws the summary in colour on black; the outcome is the end of the program with exit
// status 0.
RunOutcome ShowHelpScreen(TextScreen& screen);

}  // namespace bbs

#endif  // GENERATOR_RUN_HELP_SCREEN_H_
