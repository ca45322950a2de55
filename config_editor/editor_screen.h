// The screen pieces every editor dialog is built from: the shadowed window, the text centred by
// the editor's rule, the message box, the repainting of the work area, the refusal tone and the
// key wait.
//
// The editor centres on 85 columns, not 80, so its texts stand a little right of the middle; a
// half column goes to the even neighbour.
#ifndef CONFIG_EDITOR_EDITOR_SCREEN_H_
#define CONFIG_EDITOR_EDITOR_SCREEN_H_

#include <string>
#include <string_view>

#include "config_editor/editor_state.h"
#include "screen/frame_rect.h"
#include "screen/palette.h"
#include "screen/text_screen.h"

namespace bbs {

// (85 - length) / 2, a half rounded to the even neighbour.
int EditorCenterColumn(int length);

// The title on row 21: " BRAVSET; " + version + " ".
std::string EditorTitle(const EditorState& state);

// count cells of the shade "░" that fills the editor's background.
std::string Shade(int count);

// count cells of the double rule "═" of the windows' edges and the bottom line.
std::string DoubleRule(int count);

// Print at (row, column) in the current colours.
void PrintAt(TextScreen& screen, int row, int column, std::string_view cp437, bool end_line);

// A double-lined window in frame, edges and inside in fore on back, the inside cleared, with a
// shadow two columns right and one row below that shows the characters beneath it in light grey
// on black. Leaves the colours at light grey on black.
void DrawShadowWindow(TextScreen& screen, FrameRect frame, Color fore, Color back);

// The text in the current colours on row, from the editor's centred column, then a line end.
void PrintEditorCentered(TextScreen& screen, int row, std::string_view cp437);

// A framed one-line message centred on row. A question box beeps once; a fatal box beeps twice,
// shows the text blinking and " Press Enter " on its lower border.
void ShowMessageBox(TextScreen& screen, int row, std::string_view cp437, bool fatal);

// Repaints the work area, the message rows and the title after a dialog or a box has closed.
void RestoreWorkArea(EditorState& state);

// The short high tone that refuses a key.
void ErrorTone(TextScreen& screen);

// The keyboard input ended (a pipe at its end) while the editor waited for a key: nothing more
// can be answered. Raised by WaitKey out of whatever dialog waited, past the error handler, to
// the editor's loop, which ends the program with exit status 1 and BRAVIK.CFG as it was.
struct KeyboardEnded {};

// The next key: one character, or code 0 and a scan code; KeyboardEnded when none will come.
std::string WaitKey(TextScreen& screen);

}  // namespace bbs

#endif  // CONFIG_EDITOR_EDITOR_SCREEN_H_
