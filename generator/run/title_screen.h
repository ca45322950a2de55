// The generator's title screen and its status field.
//
// The status field is row 14, columns 15 to 63, inside the sunken panel; every progress text and
// every error message of a run is written there.
#ifndef GENERATOR_RUN_TITLE_SCREEN_H_
#define GENERATOR_RUN_TITLE_SCREEN_H_

#include <string>
#include <string_view>

#include "generator/run/run_outcome.h"
#include "screen/frame_rect.h"
#include "screen/palette.h"
#include "screen/text_screen.h"

namespace bbs {

// A bevelled frame on background, its inside blank: "UP" raised, "DOWN" sunken (any case); any
// other style draws nothing.
void DrawPanel(TextScreen& screen, FrameRect frame, Color background, std::string_view style);
// Prints text on row from column (80 - length) / 2, rounded half to even, ending the line.
void PrintCentered(TextScreen& screen, int row, std::string_view text);
// A progress text in blue on light grey at row 14, column 15. Nothing is erased first.
void ShowStatus(TextScreen& screen, std::string_view text);
// An error message in blinking red on light grey over a blanked field, then the cursor to
// row 18, column 1 in light grey on black; the outcome is the end of the program with exit
// status 1.
RunOutcome StopWithMessage(TextScreen& screen, std::string_view text);
void DrawTitleScreen(TextScreen& screen, std::string_view version);

}  // namespace bbs

#endif  // GENERATOR_RUN_TITLE_SCREEN_H_
