// The one-page summary of the generator's command line, shown by "BRAVIK /?" (or "?", "-?")
// instead of the title screen.
#ifndef GENERATOR_RUN_HELP_SCREEN_H_
#define GENERATOR_RUN_HELP_SCREEN_H_

#include "screen/text_screen.h"

namespace bbs {

// Draws the summary in colour on black and ends the program with exit status 0.
[[noreturn]] void ShowHelpScreen(TextScreen& screen);

}  // namespace bbs

#endif  // GENERATOR_RUN_HELP_SCREEN_H_
