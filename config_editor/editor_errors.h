// The editor's one error handler: every numbered failure after start-up ends here.
//
// Most errors end the program with a framed message, a wait for Enter and a closing screen that
// repeats the message. A missing BRAVIK.CFG ends at once with a screen telling how to create it.
// A copy directory whose parent is missing asks once more whether to create it and goes back to
// the menu.
#ifndef CONFIG_EDITOR_EDITOR_ERRORS_H_
#define CONFIG_EDITOR_EDITOR_ERRORS_H_

#include <string>

#include "config_editor/editor_state.h"

namespace bbs {

// The fixed message of a fatal error code.
std::string EditorErrorMessage(int code);

// Handles the error by its code. Ends the program (throws ProgramEnd{1}) except for path not
// found, which is the second create question of the copy directory and returns to the menu.
void HandleEditorError(EditorState& state, int code);

// Handles a failure outside the creation of the copy directory. There a path that cannot be found
// is the working directory itself gone missing, which is reported as the missing BRAVIK.CFG.
void HandleFailureOutsideCopyDirectory(EditorState& state, int code);

}  // namespace bbs

#endif  // CONFIG_EDITOR_EDITOR_ERRORS_H_
