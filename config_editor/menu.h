// The editor's main screen and its six-item menu, the keys every dialog goes back to.
#ifndef CONFIG_EDITOR_MENU_H_
#define CONFIG_EDITOR_MENU_H_

#include <string>

#include "config_editor/editor_outcome.h"
#include "config_editor/editor_state.h"

namespace bbs {

// The shaded background, the bottom line, the title and the empty menu window.
void DrawMainScreen(EditorState& state);

// The six items, the one at menuCursor highlighted.
void DrawMenu(EditorState& state);

// Acts on one key of the menu: Up and Down move the highlight, Enter opens the highlighted
// item's dialog and Esc the save question, whose outcome it gives; every other key does nothing.
// Errors raised by a dialog are left to the caller, the editor's driver.
EditorOutcome HandleMenuKey(EditorState& state, const std::string& key);

}  // namespace bbs

#endif  // CONFIG_EDITOR_MENU_H_
