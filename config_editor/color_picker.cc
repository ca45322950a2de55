/*
 * Lets the user step through foreground and background colour numbers with the arrow keys while a
 * sample line shows the result. RunColorPicker loads the pair chosen by the menu cursor into
 * state.pickFore and state.pickBack, draws the whole picker once, and after each step repaints
 * just the numbers and the sample. The config texts change on Enter alone, while the picked
 * numbers stay in the state even after Esc.
 */
#include "config_editor/color_picker.h"

#include <string>

#include "config_editor/editor_keys.h"
#include "config_editor/editor_screen.h"
#include "screen/palette.h"
#include "text/cp437.h"

namespace bbs {
namespace {

constexpr const char* kSample = "           COLOR SAMPLE            ";

// A number between two blanks, so that a shorter number printed over a longer one leaves only
// blanks behind.
std::string NumberField(int number) {
  // Built by appending: GCC 12 at -O3 misreads " " + temporary as an overlapping copy.
  std::string field = " ";
  field += std::to_string(number);
  field += ' ';
  return field;
}

// The text follows wherever the sign left the cursor, which is why the two-character "◄┘" comes
// with one leading blank in its text and the single arrows with two.
void DrawKeyLine(TextScreen& screen, int row, const char* sign_utf8, const char* text) {
  screen.SetColor(Color::LightGrey, Color::Red);
  PrintAt(screen, row, 49, Utf8ToCp437(sign_utf8), false);
  screen.SetColor(Color::White, Color::Red);
  screen.Print(text, true);
}

// Needs both picked numbers set beforehand, since the sample and the number fields are drawn from
// them.
void DrawPicker(EditorState& state) {
  TextScreen& screen = state.screen;
  DrawShadowWindow(screen, {.top = 4, .left = 40, .bottom = 5, .width = 35}, Color::DarkGrey,
                   Color::Black);
  screen.SetColor(state.pickFore, state.pickBack);
  PrintAt(screen, 5, 41, kSample, true);

  DrawShadowWindow(screen, {.top = 10, .left = 47, .bottom = 16, .width = 20}, Color::LightRed,
                   Color::Red);
  screen.SetColor(Color::LightGrey, Color::Red);
  PrintAt(screen, 10, 55, " Keys ", true);
  DrawKeyLine(screen, 11, "►", "  Next foreground");
  DrawKeyLine(screen, 12, "◄", "  Last foreground");
  DrawKeyLine(screen, 13, "↑", "  Next background");
  DrawKeyLine(screen, 14, "↓", "  Last background");
  DrawKeyLine(screen, 15, "◄┘", " Accept colors");

  screen.SetColor(Color::White, Color::Red);
  PrintAt(screen, 16, 49, "Fore:     Back:", true);
  screen.SetColor(Color::White, Color::Black);
  // Four blanks fit the widest field, " 31 "; a one-digit number such as " 9 " covers three of
  // them, and the fourth is already black.
  PrintAt(screen, 16, 54, "    ", true);
  PrintAt(screen, 16, 54, NumberField(state.pickFore), true);
  PrintAt(screen, 16, 64, NumberField(state.pickBack), true);
}

// The numbers and the sample again; the blanks under the numbers are not cleared first.
void Refresh(EditorState& state) {
  TextScreen& screen = state.screen;
  screen.SetColor(Color::White, Color::Black);
  PrintAt(screen, 16, 54, NumberField(state.pickFore), true);
  screen.SetColor(Color::White, Color::Black);
  PrintAt(screen, 16, 64, NumberField(state.pickBack), true);
  screen.SetColor(state.pickFore, state.pickBack);
  PrintAt(screen, 5, 41, kSample, true);
}

// One step through a cycle of count colours.
int Step(int number, int delta, int count) { return (number + delta + count) % count; }

}  // namespace

// Any number other than 1 to 3 selects the date colours.
ColorPairValues PairOfMenuItem(int menu_item) {
  switch (menu_item) {
    case 1:
      return {ConfigValue::BorderFore, ConfigValue::BorderBack};
    case 2:
      return {ConfigValue::HeaderFore, ConfigValue::HeaderBack};
    case 3:
      return {ConfigValue::TextFore, ConfigValue::TextBack};
    default:
      return {ConfigValue::DateFore, ConfigValue::DateBack};
  }
}

EditorOutcome RunColorPicker(EditorState& state) {
  TextScreen& screen = state.screen;
  const ColorPairValues pair = PairOfMenuItem(state.menuCursor);
  // A text that is not one of the editor's own forms keeps the colour the picker showed last.
  if (auto fore = TextToForeNumber(state.config.value(pair.fore))) state.pickFore = *fore;
  // Each half is looked up on its own, so an unknown background text does not disturb a foreground
  // that was recognised.
  if (auto back = TextToBackNumber(state.config.value(pair.back))) state.pickBack = *back;
  DrawPicker(state);

  for (;;) {
    const std::string key = WaitKey(screen);
    if (IsRightKey(key)) {
      state.pickFore = Step(state.pickFore, 1, kForeCount);
    } else if (IsLeftKey(key)) {
      // Wraps below zero: from 0 the step gives (0 - 1 + 32) % 32 = 31, the last blinking colour.
      state.pickFore = Step(state.pickFore, -1, kForeCount);
    } else if (IsUpKey(key)) {
      state.pickBack = Step(state.pickBack, 1, kBackCount);
    } else if (IsDownKey(key)) {
      state.pickBack = Step(state.pickBack, -1, kBackCount);
    } else if (IsEnterKey(key) || IsEscKey(key)) {
      // Enter stores both texts even when no arrow was pressed, so a text the editor did not
      // recognise is replaced by the form of the number shown.
      if (IsEnterKey(key)) {
        state.config.value(pair.fore) = ForeNumberToText(state.pickFore);
        state.config.value(pair.back) = BackNumberToText(state.pickBack);
      }
      screen.SetCursor(false, 6, 7);
      RestoreWorkArea(state);
      return EditorOutcome::BackToMenu();
    } else {
      ErrorTone(screen);
      // No number changed, so the repaint below is skipped.
      continue;
    }
    Refresh(state);
  }
}

}  // namespace bbs
