// The way out of the editor: the save question of menu item 6 and of Esc in the menu, and the
// closing screen of the normal end. Edits live in memory until the question is answered "Y".
#ifndef CONFIG_EDITOR_SAVE_AND_EXIT_H_
#define CONFIG_EDITOR_SAVE_AND_EXIT_H_

#include "config_editor/editor_outcome.h"
#include "config_editor/editor_state.h"

namespace bbs {

// "Y" saves BRAVIK.CFG and ends, "N" ends without saving (both through CloseEditor), Esc goes
// back to the menu. A failed save is raised to the editor's error handling.
EditorOutcome RunSaveQuestion(EditorState& state);

// The closing screen and the scratch file removed; the outcome is the end of the program with
// exit status 0.
EditorOutcome CloseEditor(EditorState& state);

}  // namespace bbs

#endif  // CONFIG_EDITOR_SAVE_AND_EXIT_H_
