#include "config_editor/editor_driver.h"

#include <exception>
#include <new>
#include <string>

#include "common/working_directory.h"
#include "config_editor/editor_errors.h"
#include "config_editor/editor_keys.h"
#include "config_editor/editor_outcome.h"
#include "config_editor/editor_screen.h"
#include "config_editor/editor_state.h"
#include "config_editor/menu.h"
#include "config_editor/scratch_file.h"
#include "host/run_error.h"
#include "screen/palette.h"

namespace bbs {
namespace {

// Without BRAVIK the editor does not know where BRAVIK.CFG lives; it says how to set it and ends.
EditorOutcome EndWithoutEnvironment(EditorState& state) {
  ExplainMissingEnvironment(state.screen, "detected");
  state.Report(kMissingEnvironmentLine);
  return EditorOutcome::EndProgram(1);
}

// Asked whether BRAVIK.CFG exists or not; any answer but Y or N leaves everything as it was.
void RunCreateDialog(EditorState& state) {
  TextScreen& screen = state.screen;
  screen.SetColor(Color::LightGrey, std::nullopt);
  screen.Print("Although BRAVIK.CFG already exists, BRAVSET will put default configuration", true);
  screen.Print("there. Proceed anyway (y/n)? ", false);
  const std::string key = WaitKey(screen);
  if (IsYesKey(key)) {
    screen.Print("YES!!!", true);
    SaveNewsConfig(state.files, state.ConfigPath(), DefaultNewsConfig());
    screen.Print("", true);
    screen.Print("DEFAULT CONFIGURATION CREATED!", true);
  } else if (IsNoKey(key)) {
    screen.Print("NO!!!", true);
    screen.Print("", true);
    screen.Print("CURRENT CONFIGURATION STILL WORKING!", true);
    screen.Print("IF BRAVIK.CFG DOESN'T EXISTS, YOU MUST ACCEPT IT!", true);
  } else {
    return;
  }
  // A key pressed during the pause stays waiting: it is the menu's first key.
  screen.Pause(2);
}

// Up to the menu drawn with its first item highlighted; the outcome is the menu, or the end when
// BRAVIK is not set.
EditorOutcome StartUp(EditorState& state, const ProgramContext& context) {
  state.workDir = WorkingDirectoryFrom(context.ReadEnvironment("BRAVIK"));
  if (state.workDir.empty()) return EndWithoutEnvironment(state);
  // Looked up once and held: BRAVIK.CFG and the scratch file are saved where the lookup found
  // them, whatever is put at the directory's name meanwhile.
  for (const std::string& warning : state.files.HoldWorkingDirectory(state.workDir)) {
    context.Report(warning);
  }
  // One session at a time in a working directory: two would share the scratch file and save
  // each other's edits. Claimed before any file is touched, so that a second one changes nothing.
  state.files.ClaimWorkingDirectory(state.workDir, DirectoryUser::Editor);

  if (context.CommandTail() == "/CREATE") RunCreateDialog(state);

  state.config = LoadNewsConfig(state.files, state.ConfigPath());
  WriteScratchFile(state, state.config.copyDirectory());

  DrawMainScreen(state);
  state.menuCursor = 1;
  DrawMenu(state);
  return EditorOutcome::BackToMenu();
}

// Runs one step of the editor with every failure on its way to the error handler, whose outcome
// then stands for the step's: numbered errors by their code, exhausted memory as OutOfMemory,
// anything else as the unexpected error.
template <typename Step>
EditorOutcome RunHandled(EditorState& state, Step&& step) {
  try {
    return step();
  } catch (const RunError& error) {
    return HandleEditorError(state, error);
  } catch (const std::bad_alloc&) {
    return HandleEditorError(state, RunError(ErrorCode::OutOfMemory));
  } catch (const std::exception&) {
    return HandleEditorError(state, RunError(ErrorCode::UnexpectedError));
  }
}

}  // namespace

int RunEditor(TextScreen& screen, FileSystem& files, Printer&, const ProgramContext& context) {
  EditorState state(screen, files);
  state.context = &context;
  try {
    screen.SetCursor(false, 6, 7);
    // The one place that acts on outcomes: start-up is the first step, then each menu key with
    // the dialog it opens, until an outcome ends the program.
    EditorOutcome outcome =
        RunHandled(state, [&state, &context] { return StartUp(state, context); });
    while (!outcome.endsProgram) {
      outcome = RunHandled(state, [&state] { return HandleMenuKey(state, WaitKey(state.screen)); });
    }
    return outcome.exitStatus;
  } catch (const KeyboardEnded&) {
    // The keyboard input ended while the editor waited for a key.
    return 1;
  } catch (const std::exception&) {
    // A failure inside the error handling itself: nothing is left to report it with.
    return 1;
  }
}

}  // namespace bbs
