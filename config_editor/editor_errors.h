// The editor's one error handler: every numbered failure after start-up ends here, and every one
// ends the program.
//
// Each code has one report. Most end with a framed message, a wait for Enter and a closing screen
// that repeats the message. A missing BRAVIK.CFG ends at once with a screen telling how to create
// it; so does a path that cannot be found, which here is the working directory itself gone
// missing (the copy directory's missing parent never gets here: its creation asks again).
#ifndef CONFIG_EDITOR_EDITOR_ERRORS_H_
#define CONFIG_EDITOR_EDITOR_ERRORS_H_

#include <string>

#include "config_editor/editor_outcome.h"
#include "config_editor/editor_state.h"

namespace bbs {

// The fixed message of a fatal error code.
std::string EditorErrorMessage(int code);

// Reports the error by its code and gives the outcome, for every code the end of the program
// with exit status 1. It never throws an end of its own; only the keyboard input ending while it
// waits for Enter leaves it early.
EditorOutcome HandleEditorError(EditorState& state, int code);

// The opening of both closing screens: the screen cleared, the thanks line and an empty line.
void PrintThanksLines(EditorState& state);

}  // namespace bbs

#endif  // CONFIG_EDITOR_EDITOR_ERRORS_H_
