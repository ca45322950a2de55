// EditorOutcome: what the editor does once a dialog (or start-up, or the error handler) is done:
// go back to the menu, or end the program with an exit status.
//
// Dialogs never end the program themselves: the save question and the error handler draw their
// closing screens and hand the outcome back to the editor's driver, whose loop is the only place
// that acts on it. The one other way out is the keyboard input running out while the editor
// waits for a key (KeyboardEnded, editor_screen.h), which the driver's loop ends on.
#ifndef CONFIG_EDITOR_EDITOR_OUTCOME_H_
#define CONFIG_EDITOR_EDITOR_OUTCOME_H_

namespace bbs {

struct [[nodiscard]] EditorOutcome {
  // The menu loop goes on with the same item highlighted.
  static constexpr EditorOutcome BackToMenu() { return {false, 0}; }
  // The program ends with exitStatus: 0 after the normal end, 1 after an error end.
  static constexpr EditorOutcome EndProgram(int status) { return {true, status}; }

  bool endsProgram = false;
  int exitStatus = 0;

  bool operator==(const EditorOutcome&) const = default;
};

}  // namespace bbs

#endif  // CONFIG_EDITOR_EDITOR_OUTCOME_H_
