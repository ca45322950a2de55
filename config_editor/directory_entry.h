// The copy directory entry of menu item 5: a one-line field for value 7, the directory into which
// the generator copies the bulletins. Enter checks that the typed directory exists and offers to
// create it when it does not; the scratch file keeps the last accepted directory, shown as the
// default and put back by Esc.
#ifndef CONFIG_EDITOR_DIRECTORY_ENTRY_H_
#define CONFIG_EDITOR_DIRECTORY_ENTRY_H_

#include <string>

#include "config_editor/editor_outcome.h"
#include "config_editor/editor_state.h"

namespace bbs {

// The longest directory the field takes: as long as a value of BRAVIK.CFG, so that a board's
// deep path need not be written into the file by hand.
inline constexpr int kDirectoryLimit = 255;

// Opened by the menu; goes back to the menu after Esc or an accepted Enter.
EditorOutcome RunDirectoryEntry(EditorState& state);

// Makes sure dir names an existing directory that can be entered, asking to create it when it
// does not. A creation that fails for a missing parent asks once more; "N" there, or a second
// failure, puts back the directory in effect before the edit. Returns in every case except a
// creation that fails for another reason, which is raised to the editor's error handling.
void CheckCopyDirectory(EditorState& state, const std::string& dir);

}  // namespace bbs

#endif  // CONFIG_EDITOR_DIRECTORY_ENTRY_H_
