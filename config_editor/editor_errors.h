// The editor's one error handler: every numbered failure after start-up ends here, and every one
// ends the program.
//
// Each code has one report, chosen from the error alone. Most end with a framed message, a wait
// for Enter and a closing screen that repeats the message. A missing BRAVIK.CFG ends at once with
// a screen telling how to create it; a path that cannot be found, which here is the working
// directory itself gone missing (the copy directory's missing parent never gets here: its
// creation asks again), ends the same way with "Path not found." and a line on standard error
// naming the directory. Any other missing file is fatal, named by the file the error carries.
#ifndef CONFIG_EDITOR_EDITOR_ERRORS_H_
#define CONFIG_EDITOR_EDITOR_ERRORS_H_

#include <string>

#include "config_editor/editor_outcome.h"
#include "config_editor/editor_state.h"
#include "host/run_error.h"

namespace bbs {

// The message of a fatal error.
std::string EditorErrorMessage(const RunError& error);

// Reports the error and gives the outcome, for every error the end of the program with exit
// status 1. It never throws an end of its own; only the keyboard input ending while it waits for
// Enter leaves it early.
EditorOutcome HandleEditorError(EditorState& state, const RunError& error);

// The opening of both closing screens: the screen cleared, the thanks line and an empty line.
void PrintThanksLines(EditorState& state);

}  // namespace bbs

#endif  // CONFIG_EDITOR_EDITOR_ERRORS_H_
