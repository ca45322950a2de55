// The terminal modes of one program run, and their return however the run ends.
//
// While a program that reads keys runs, a keyboard that is a terminal is in raw mode: keys
// arrive one by one, unechoed; Ctrl-C still interrupts and Ctrl-Z still suspends. A program that
// reads no key leaves the modes alone, so that it can run in the background without stopping on
// SIGTTOU. The session keeps the modes it found and gives them back at its end, and also when a
// signal ends the program (RestoreTerminalForSignal, from InstallProgramSignals' handlers): the
// modes, then the "leave" bytes (the colour reset, the cursor shown and placed below the screen).
// Signals are process-wide, so there is at most one session at a time.
//
// With raw keys, Ctrl-Z (SIGTSTP) gives the terminal back the same way and stops the program;
// when it goes on (SIGCONT), the keyboard is raw again and the screen is to be drawn anew: that
// is reported as a resize. A Ctrl-Z that stops nothing (no job control: the kernel discards the
// stop) takes the keyboard back the same way.
//
// With watch_resize, SIGWINCH is blocked except during the waits that use waitMask(), so a
// resize is noticed while the program waits or between two frames (TakeResize), never in the
// middle of drawing.
#ifndef TERMINAL_TERMINAL_SESSION_H_
#define TERMINAL_TERMINAL_SESSION_H_

#include <signal.h>

#include <string_view>

namespace bbs {

// What a session does with a keyboard that is a terminal.
enum class KeyboardModes { LeftAlone, Raw };

class TerminalSession {
 public:
  // Keys come from in_fd, the leave bytes go to out_fd.
  TerminalSession(int in_fd, int out_fd, KeyboardModes keyboard, bool watch_resize);
  ~TerminalSession() { End(); }
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  // The bytes written when a signal ends or stops the program (at most 63 bytes are kept).
  void SetLeaveBytes(std::string_view bytes);

  // The signal mask for waits: the current one with SIGWINCH let through.
  const sigset_t* waitMask() const { return &waitMask_; }

  // True once after each resize of the terminal (and each return from a stop), whether it came
  // during a wait or while the program was busy.
  static bool TakeResize();

  // Gives back the terminal modes, the signal handlers and the signal mask. Writes nothing.
  void End();

 private:
  bool active_ = false;
  bool watchResize_ = false;
  bool watchStop_ = false;
  sigset_t savedMask_;
  sigset_t waitMask_;
};

// Gives the terminal of the open session back: its modes, then the leave bytes. Does nothing
// without a session. Async-signal-safe: the handlers of the signals that end the program call it.
void RestoreTerminalForSignal() noexcept;

}  // namespace bbs

#endif  // TERMINAL_TERMINAL_SESSION_H_
