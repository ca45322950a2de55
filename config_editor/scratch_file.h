// The scratch file "$$$TMP.BRV" in the working directory: one line holding the last accepted copy
// directory while the editor runs. It supplies the copy directory entry's default and the value
// Esc puts back; the normal end deletes it, an error end leaves it for the next start to replace.
#ifndef CONFIG_EDITOR_SCRATCH_FILE_H_
#define CONFIG_EDITOR_SCRATCH_FILE_H_

#include <string>

#include "config_editor/editor_state.h"

namespace bbs {

std::string ScratchFilePath(const EditorState& state);

// Replaces the scratch file with the one line directory + CR LF. A symbolic link in its place is
// replaced, never written through. Failures are raised to the editor's error handling.
void WriteScratchFile(EditorState& state, const std::string& directory);

// The directory the scratch file holds. A scratch file that has gone (or cannot be read, or was
// emptied) while the editor runs is written again from value 7 held in memory, which is returned.
std::string ReadScratchFile(EditorState& state);

// Removes the scratch file at the normal end; one that is already gone is no failure.
void DeleteScratchFile(EditorState& state);

}  // namespace bbs

#endif  // CONFIG_EDITOR_SCRATCH_FILE_H_
