/*
 * Asks whether to save and turns the answer into the outcome handed back to the caller. Yes and no
 * both end through CloseEditor and differ only in whether the configuration in state is written
 * first; Esc repairs the screen with RestoreWorkArea and ends nothing.
 */
#include "config_editor/save_and_exit.h"

#include "config_editor/editor_errors.h"
#include "config_editor/editor_keys.h"
#include "config_editor/editor_screen.h"
#include "config_editor/scratch_file.h"
#include "screen/palette.h"

namespace bbs {

EditorOutcome RunSaveQuestion(EditorState& state) {
  TextScreen& screen = state.screen;
  DrawShadowWindow(screen, {.top = 7, .left = 40, .bottom = 8, .width = 24}, Color::White,
                   Color::LightGrey);
  screen.SetColor(Color::Yellow, Color::Blue);
  PrintAt(screen, 7, 52, " BRAVIK.CFG ", true);
  screen.SetColor(Color::Blue, Color::LightGrey);
  PrintAt(screen, 8, 42, "Save Changes (Y/N) ? ", false);
  // The cursor shows where the answer is awaited, right after the question.
  screen.SetCursor(true, 6, 7);

  // A key that is none of the three answers is dropped and the wait starts again.
  for (;;) {
    const std::string key = WaitKey(screen);
    if (IsYesKey(key)) {
      // Saving comes before CloseEditor, so an error raised here leaves the scratch file in place.
      SaveNewsConfig(state.files, state.ConfigPath(), state.config);
      return CloseEditor(state);
    }
    if (IsNoKey(key)) {
      screen.SetCursor(false, 6, 7);
      return CloseEditor(state);
    }
    if (IsEscKey(key)) {
      screen.SetCursor(false, 6, 7);
      RestoreWorkArea(state);
      return EditorOutcome::BackToMenu();
    }
  }
}

EditorOutcome CloseEditor(EditorState& state) {
  TextScreen& screen = state.screen;
  screen.SetColor(Color::White, Color::Black);
  PrintThanksLines(state);
  DeleteScratchFile(state);
  screen.SetColor(Color::LightGrey, Color::Black);
  return EditorOutcome::EndProgram(0);
}

}  // namespace bbs
