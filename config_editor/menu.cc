/*
 * Draws the main screen and turns one key at a time into a highlight move or a dialog. The
 * highlighted item is state.menuCursor, counted from 1, which HandleMenuKey changes and DrawMenu
 * and OpenMenuItem read. DrawMenu paints only the item texts, so DrawMainScreen has to clear the
 * screen and frame the window first. A dialog's outcome is passed up unchanged.
 */
#include "config_editor/menu.h"

#include "config_editor/color_picker.h"
#include "config_editor/directory_entry.h"
#include "config_editor/editor_keys.h"
#include "config_editor/editor_screen.h"
#include "config_editor/save_and_exit.h"
#include "screen/palette.h"

namespace bbs {
namespace {

constexpr int kMenuItems = 6;
constexpr const char* kMenuTexts[kMenuItems] = {
    " Border color      ", " Header color      ", " Text color        ",
    " Date color        ", " Directory to copy ", " End configuration ",
};

EditorOutcome OpenMenuItem(EditorState& state) {
  // Items 1 to 4 share one picker, which gets nothing but state to tell it which colour pair to
  // edit.
  if (state.menuCursor <= 4) {
    return RunColorPicker(state);
  } else if (state.menuCursor == 5) {
    return RunDirectoryEntry(state);
  } else {
    return RunSaveQuestion(state);
  }
}

}  // namespace

EditorOutcome HandleMenuKey(EditorState& state, const std::string& key) {
  if (IsEnterKey(key)) {
    return OpenMenuItem(state);
  } else if (IsEscKey(key)) {
    return RunSaveQuestion(state);
  } else if (IsDownKey(key)) {
    // Wraps from the last item to the first: 6 % 6 + 1 is 1, while 3 gives 4.
    state.menuCursor = state.menuCursor % kMenuItems + 1;
    DrawMenu(state);
  } else if (IsUpKey(key)) {
    // Adding kMenuItems before subtracting keeps the dividend positive: 1 gives 5 % 6 + 1 = 6, and
    // 4 gives 8 % 6 + 1 = 3.
    state.menuCursor = (state.menuCursor + kMenuItems - 2) % kMenuItems + 1;
    DrawMenu(state);
  }
  return EditorOutcome::BackToMenu();
}

void DrawMainScreen(EditorState& state) {
  TextScreen& screen = state.screen;
  screen.ClearScreen();
  // Rows 24 and 25 are drawn without a line end so that the screen never scrolls.
  screen.SetColor(Color::White, Color::Black);
  PrintAt(screen, 24, 1, Shade(80), false);
  screen.SetColor(Color::LightBlue, Color::Black);
  PrintAt(screen, 25, 1, DoubleRule(80), false);
  screen.SetColor(Color::White, Color::Black);
  for (int row = 2; row <= 23; ++row) PrintAt(screen, row, 1, Shade(80), true);
  screen.SetColor(Color::Black, Color::LightGrey);
  PrintEditorCentered(screen, 21, EditorTitle(state));
  DrawShadowWindow(screen, {.top = 4, .left = 5, .bottom = 10, .width = 19}, Color::LightCyan,
                   Color::Blue);
}

void DrawMenu(EditorState& state) {
  TextScreen& screen = state.screen;
  for (int item = 1; item <= kMenuItems; ++item) {
    if (item == state.menuCursor) {
      screen.SetColor(Color::White, Color::Cyan);
    } else {
      screen.SetColor(Color::LightGrey, Color::Blue);
    }
    PrintAt(screen, item + 4, 6, kMenuTexts[item - 1], true);
  }
}

}  // namespace bbs
