// The editor's one error handler: every numbered failure after start-up ends here.
//
// Most errors end the program with a framed message, a wait for Enter and a closing screen that
// repeats the message. A missing BRAVIK.CFG ends at once with a screen telling how to create it.
// A copy directory whose parent is missing asks once more whether to create it and goes back to
// the menu.
#ifndef CONFIG_EDITOR_EDITOR_ERRORS_H_
#define CONFIG_EDITOR_EDITOR_ERRORS_H_

#include <exception>
#include <new>
#include <string>

#include "config_editor/editor_state.h"
#include "textscreen/error_codes.h"

namespace bbs {

// The fixed message of a fatal error code.
std::string EditorErrorMessage(int code);

// Handles the error by its code. Ends the program (throws ProgramEnd{1}) except for path not
// found, which is the second create question of the copy directory and returns to the menu.
void HandleEditorError(EditorState& state, int code);

// Handles a failure outside the creation of the copy directory. There a path that cannot be found
// is the working directory itself gone missing, which is reported as the missing BRAVIK.CFG.
void HandleFailureOutsideCopyDirectory(EditorState& state, int code);

// Runs one step of the editor with every failure on its way to the handler above: numbered
// errors by their code, exhausted memory as code 7, anything else as the unexpected error.
template <typename Step>
void RunHandled(EditorState& state, Step&& step) {
  try {
    step();
  } catch (const RunError& error) {
    HandleFailureOutsideCopyDirectory(state, error.code());
  } catch (const std::bad_alloc&) {
    HandleEditorError(state, kOutOfMemory);
  } catch (const std::exception&) {
    HandleEditorError(state, kUnexpectedError);
  }
}

// The opening of both closing screens: the screen cleared, the thanks line and an empty line.
void PrintThanksLines(EditorState& state);

}  // namespace bbs

#endif  // CONFIG_EDITOR_EDITOR_ERRORS_H_
