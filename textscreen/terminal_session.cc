#include "textscreen/terminal_session.h"

#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace bbs {
namespace {

constexpr int kFatalSignals[] = {SIGINT, SIGTERM, SIGQUIT, SIGHUP};
constexpr size_t kLeaveCapacity = 64;

// Read by the signal handler, so only plain data written before the handlers are installed or
// switched over atomically.
int g_in_fd = -1;
int g_out_fd = -1;
bool g_raw = false;
termios g_saved_modes;
char g_leave[2][kLeaveCapacity];
size_t g_leave_size[2] = {0, 0};
volatile sig_atomic_t g_leave_index = 0;
volatile sig_atomic_t g_resized = 0;
struct sigaction g_old_fatal[std::size(kFatalSignals)];
struct sigaction g_old_winch;

void OnFatalSignal(int sig) {
  int saved_errno = errno;
  if (g_raw) tcsetattr(g_in_fd, TCSANOW, &g_saved_modes);
  int index = g_leave_index;
  if (g_leave_size[index] > 0) {
    ssize_t written = write(g_out_fd, g_leave[index], g_leave_size[index]);
    (void)written;  // nothing more can be done about a terminal that is gone
  }
  // SA_RESETHAND put back the default action; it takes effect once this handler returns.
  raise(sig);
  errno = saved_errno;
}

void OnResize(int) { g_resized = 1; }

}  // namespace

TerminalSession::TerminalSession(int in_fd, int out_fd, bool watch_resize)
    : watch_resize_(watch_resize) {
  g_in_fd = in_fd;
  g_out_fd = out_fd;
  g_leave_size[0] = g_leave_size[1] = 0;
  g_raw = false;
  if (isatty(in_fd) && tcgetattr(in_fd, &g_saved_modes) == 0) {
    termios raw = g_saved_modes;
    raw.c_iflag &= ~(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON);
    raw.c_lflag &= ~(ICANON | ECHO | IEXTEN);
    raw.c_cc[VSUSP] = _POSIX_VDISABLE;  // a stopped program would leave the terminal raw
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    g_raw = tcsetattr(in_fd, TCSANOW, &raw) == 0;
  }

  struct sigaction fatal {};
  fatal.sa_handler = OnFatalSignal;
  fatal.sa_flags = SA_RESETHAND;
  sigemptyset(&fatal.sa_mask);
  for (size_t i = 0; i < std::size(kFatalSignals); ++i) {
    sigaction(kFatalSignals[i], nullptr, &g_old_fatal[i]);
    // A signal the caller chose to ignore (nohup, a job run in the background) stays ignored:
    // it would not have ended the program, so it has no terminal to give back.
    if (g_old_fatal[i].sa_handler == SIG_IGN) continue;
    sigaction(kFatalSignals[i], &fatal, nullptr);
  }

  sigprocmask(SIG_SETMASK, nullptr, &saved_mask_);
  wait_mask_ = saved_mask_;
  if (watch_resize_) {
    g_resized = 0;
    struct sigaction winch {};
    winch.sa_handler = OnResize;
    winch.sa_flags = SA_RESTART;
    sigemptyset(&winch.sa_mask);
    sigaction(SIGWINCH, &winch, &g_old_winch);
    sigset_t block;
    sigemptyset(&block);
    sigaddset(&block, SIGWINCH);
    sigprocmask(SIG_BLOCK, &block, nullptr);
    sigdelset(&wait_mask_, SIGWINCH);
  }
  active_ = true;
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
  if (g_raw) tcsetattr(g_in_fd, TCSANOW, &g_saved_modes);
  g_raw = false;
  for (size_t i = 0; i < std::size(kFatalSignals); ++i)
    sigaction(kFatalSignals[i], &g_old_fatal[i], nullptr);
  if (watch_resize_) {
    sigaction(SIGWINCH, &g_old_winch, nullptr);
    sigprocmask(SIG_SETMASK, &saved_mask_, nullptr);
  }
}

}  // namespace bbs
