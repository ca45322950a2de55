// The editor's main screen and its six-item menu, the loop every dialog returns to.
#ifndef CONFIG_EDITOR_MENU_H_
#define CONFIG_EDITOR_MENU_H_

#include "config_editor/editor_state.h"

namespace bbs {

// The shaded background, the bottom line, the title and the empty menu window.
void DrawMainScreen(EditorState& state);

// The six items, the one at menuCursor highlighted.
void DrawMenu(EditorState& state);

// Reads keys and opens the dialogs until the save question or the error handling ends the
// program; errors raised by a dialog go to the error handling, which may return here.
[[noreturn]] void MenuLoop(EditorState& state);

}  // namespace bbs

#endif  // CONFIG_EDITOR_MENU_H_
