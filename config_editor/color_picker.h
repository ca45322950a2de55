// The colour picker of the menu items 1 to 4: a live sample of one colour pair, stepped through
// the 32 foreground and 8 background colours with the cursor keys, stored as the pair's two texts
// on Enter and left unchanged on Esc.
#ifndef CONFIG_EDITOR_COLOR_PICKER_H_
#define CONFIG_EDITOR_COLOR_PICKER_H_

#include "common/news_config.h"
#include "config_editor/editor_outcome.h"
#include "config_editor/editor_state.h"

namespace bbs {

// The configuration values (foreground, background) of the pair edited from a menu item 1 to 4:
// border, header, text and date.
struct ColorPairValues {
  ConfigValue fore;
  ConfigValue back;
};
ColorPairValues PairOfMenuItem(int menu_item);

// Opened by the menu with menuCursor 1 to 4; goes back to the menu after Enter or Esc.
EditorOutcome RunColorPicker(EditorState& state);

}  // namespace bbs

#endif  // CONFIG_EDITOR_COLOR_PICKER_H_
