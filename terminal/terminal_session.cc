#include "terminal/terminal_session.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace bbs {
namespace {

constexpr size_t kLeaveCapacity = 64;

// Read by the signal handlers, so only plain data written before the handlers are installed or
// switched over atomically.
int g_in_fd = -1;
int g_out_fd = -1;
volatile sig_atomic_t g_raw = 0;
termios g_saved_modes;
termios g_raw_modes;
char g_leave[2][kLeaveCapacity];
size_t g_leave_size[2] = {0, 0};
volatile sig_atomic_t g_leave_index = 0;
volatile sig_atomic_t g_resized = 0;
struct sigaction g_old_winch;
struct sigaction g_old_stop;
struct sigaction g_old_continue;

void OnResize(int) { g_resized = 1; }

// Every signal but those of a terminal in use by another job: a change of the modes from the
// background still waits on SIGTTOU until the program is in the foreground.
sigset_t AllButJobControl() {
  sigset_t set;
  sigfillset(&set);
  sigdelset(&set, SIGTTOU);
  sigdelset(&set, SIGTTIN);
  return set;
}

void OnStop(int) {
  int saved_errno = errno;
  RestoreTerminalForSignal();
  struct sigaction stop {};
  stop.sa_handler = SIG_DFL;
  sigemptyset(&stop.sa_mask);
  struct sigaction ours;
  sigaction(SIGTSTP, &stop, &ours);
  // Raised while blocked, it is pending; unblocked, it stops the program right here.
  raise(SIGTSTP);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  sigaction(SIGTSTP, &ours, nullptr);
  // Going on, after a stop or after none: without job control (a session started by a terminal
  // multiplexer or a door's "sh -c") the kernel discards the stop and no SIGCONT follows. Either
  // way the keyboard is raw again and the screen drawn anew; after a real stop OnContinue does
  // the same once more, which changes nothing.
  if (g_raw) tcsetattr(g_in_fd, TCSANOW, &g_raw_modes);
  raise(SIGWINCH);
  errno = saved_errno;
}

void OnContinue(int) {
  int saved_errno = errno;
  // From the background this stops on SIGTTOU until the program is in the foreground again.
  if (g_raw) tcsetattr(g_in_fd, TCSANOW, &g_raw_modes);
  // Whatever ran meanwhile drew over the screen: it is drawn anew, as after a resize.
  raise(SIGWINCH);
  errno = saved_errno;
}

}  // namespace

void RestoreTerminalForSignal() noexcept {
  if (g_raw) tcsetattr(g_in_fd, TCSANOW, &g_saved_modes);
  int index = g_leave_index;
  if (g_leave_size[index] > 0) {
    ssize_t written = write(g_out_fd, g_leave[index], g_leave_size[index]);
    (void)written;  // nothing more can be done about a terminal that is gone
  }
}

TerminalSession::TerminalSession(int in_fd, int out_fd, KeyboardModes keyboard, bool watch_resize)
    : watchResize_(watch_resize) {
  // No signal may find the modes changed but not yet recorded.
  const sigset_t hold = AllButJobControl();
  sigprocmask(SIG_BLOCK, &hold, &savedMask_);
  g_in_fd = in_fd;
  g_out_fd = out_fd;
  g_leave_size[0] = g_leave_size[1] = 0;
  g_raw = 0;
  waitMask_ = savedMask_;
  sigset_t during = savedMask_;
  if (watchResize_) {
    g_resized = 0;
    struct sigaction winch {};
    winch.sa_handler = OnResize;
    winch.sa_flags = SA_RESTART;
    sigemptyset(&winch.sa_mask);
    sigaction(SIGWINCH, &winch, &g_old_winch);
    sigaddset(&during, SIGWINCH);
    sigdelset(&waitMask_, SIGWINCH);
  }

  if (keyboard == KeyboardModes::Raw && isatty(in_fd) && tcgetattr(in_fd, &g_saved_modes) == 0) {
    g_raw_modes = g_saved_modes;
    g_raw_modes.c_iflag &= ~(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON);
    g_raw_modes.c_lflag &= ~(ICANON | ECHO | IEXTEN);
    g_raw_modes.c_cc[VMIN] = 1;
    g_raw_modes.c_cc[VTIME] = 0;
    // The stop handler first, so that a Ctrl-Z never leaves the terminal raw.
    struct sigaction old_stop;
    sigaction(SIGTSTP, nullptr, &old_stop);
    // Ignored by whoever started the program (a shell without job control): no stop to handle.
    if (old_stop.sa_handler != SIG_IGN) {
      watchStop_ = true;
      g_old_stop = old_stop;
      struct sigaction stop {};
      stop.sa_handler = OnStop;
      stop.sa_flags = SA_RESTART;
      stop.sa_mask = AllButJobControl();
      sigaction(SIGTSTP, &stop, nullptr);
      struct sigaction go_on {};
      go_on.sa_handler = OnContinue;
      go_on.sa_flags = SA_RESTART;
      go_on.sa_mask = AllButJobControl();
      sigdelset(&go_on.sa_mask, SIGWINCH);
      sigaction(SIGCONT, &go_on, &g_old_continue);
    }
    g_raw = tcsetattr(in_fd, TCSANOW, &g_raw_modes) == 0;
  }
  active_ = true;
  sigprocmask(SIG_SETMASK, &during, nullptr);
}

void TerminalSession::SetLeaveBytes(std::string_view bytes) {
  int next = 1 - g_leave_index;
  size_t size = std::min(bytes.size(), kLeaveCapacity - 1);
  std::memcpy(g_leave[next], bytes.data(), size);
  g_leave_size[next] = size;
  g_leave_index = next;
}

bool TerminalSession::TakeResize() {
  if (!g_resized) {
    // Outside the waits the signal is blocked: a resize while the program was busy is pending.
    sigset_t pending;
    if (sigpending(&pending) != 0 || sigismember(&pending, SIGWINCH) != 1) return false;
    sigset_t winch;
    sigemptyset(&winch);
    sigaddset(&winch, SIGWINCH);
    const timespec no_wait{0, 0};
    if (sigtimedwait(&winch, nullptr, &no_wait) != SIGWINCH) return false;
  }
  g_resized = 0;
  return true;
}

void TerminalSession::End() {
  if (!active_) return;
  active_ = false;
  const sigset_t hold = AllButJobControl();
  sigset_t during;
  sigprocmask(SIG_BLOCK, &hold, &during);
  // The leave bytes are the caller's to write now: a later signal finds nothing to give back.
  SetLeaveBytes("");
  if (g_raw) tcsetattr(g_in_fd, TCSANOW, &g_saved_modes);
  g_raw = 0;
  if (watchStop_) {
    sigaction(SIGTSTP, &g_old_stop, nullptr);
    sigaction(SIGCONT, &g_old_continue, nullptr);
  }
  if (watchResize_) sigaction(SIGWINCH, &g_old_winch, nullptr);
  sigprocmask(SIG_SETMASK, watchResize_ ? &savedMask_ : &during, nullptr);
}

}  // namespace bbs
