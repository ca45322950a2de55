#include "config_editor/scratch_file.h"

#include "host/run_error.h"

namespace bbs {

std::string ScratchFilePath(const EditorState& state) { return state.workDir + "$$$TMP.BRV"; }

void WriteScratchFile(EditorState& state, const std::string& directory) {
  state.files.ReplaceFile(ScratchFilePath(state), directory + "\r\n");
}

std::string ReadScratchFile(EditorState& state) {
  try {
    auto file = state.files.OpenInput(ScratchFilePath(state), InputKind::OwnFile);
    return ListItemReader(*file).ReadItem();
  } catch (const RunError&) {
    // Deleted, replaced by a link or emptied behind the editor's back: what it should hold is
    // still in memory.
  }
  std::string directory = state.config.copyDirectory();
  WriteScratchFile(state, directory);
  return directory;
}

void DeleteScratchFile(EditorState& state) {
  try {
    state.files.DeleteFile(ScratchFilePath(state));
  } catch (const RunError& error) {
    if (error.code() != ErrorCode::FileNotFound) throw;
  }
}

}  // namespace bbs
