// The way out of the editor: the save question of menu item 6 and of Esc in the menu, and the
// closing screen of the normal end. Edits live in memory until the question is answered "Y".
#ifndef CONFIG_EDITOR_SAVE_AND_EXIT_H_
#define CONFIG_EDITOR_SAVE_AND_EXIT_H_

#include "config_editor/editor_state.h"

namespace bbs {

// "Y" saves BRAVIK.CFG and ends, "N" ends without saving, Esc returns to the menu.
void RunSaveQuestion(EditorState& state);

// The closing screen, the scratch file removed, the end of the program with exit status 0
// (throws ProgramEnd{0}).
[[noreturn]] void CloseEditor(EditorState& state);

}  // namespace bbs

#endif  // CONFIG_EDITOR_SAVE_AND_EXIT_H_
