// The terminal modes of one program run, and their return however the run ends.
//
// While a program runs, a keyboard that is a terminal is in raw mode: keys arrive one by one,
// unechoed, Ctrl-Z is a key rather than a suspension, Ctrl-C still interrupts. The session keeps
// the modes it found and gives them back at its end, and also when the program is killed by
// SIGINT, SIGTERM, SIGQUIT or SIGHUP: a handler restores the modes, writes the "leave" bytes (the
// colour reset, the cursor shown and placed below the screen) and lets the signal take its
// default course. Signals are process-wide, so there is at most one session at a time.
//
// With watch_resize, SIGWINCH is blocked except during the waits that use wait_mask(), so a
// resize is noticed while the program waits or between two frames (TakeResize), never in the
// middle of drawing.
#ifndef TEXTSCREEN_TERMINAL_SESSION_H_
#define TEXTSCREEN_TERMINAL_SESSION_H_

#include <signal.h>

#include <string_view>

namespace bbs {

class TerminalSession {
 public:
  // Keys come from in_fd (raw mode when it is a terminal), the leave bytes go to out_fd.
  TerminalSession(int in_fd, int out_fd, bool watch_resize);
  ~TerminalSession() { End(); }
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // The bytes written when a signal ends the program (at most 63 bytes are kept).
  void SetLeaveBytes(std::string_view bytes);

  // The signal mask for waits: the current one with SIGWINCH let through.
  const sigset_t* wait_mask() const { return &wait_mask_; }

  // True once after each resize of the terminal, whether it came during a wait or while the
  // program was busy.
  static bool TakeResize();

  // Gives back the terminal modes, the signal handlers and the signal mask. Writes nothing.
  void End();

 private:
  bool active_ = false;
  bool watch_resize_ = false;
  sigset_t saved_mask_;
  sigset_t wait_mask_;
};

}  // namespace bbs

#endif  // TEXTSCREEN_TERMINAL_SESSION_H_
