#include "textscreen/program/program_signals.h"

#include <signal.h>

#include "textscreen/files/temporary_files.h"
#include "textscreen/terminal/terminal_session.h"

namespace bbs {
namespace {

// The signals whose default action ends the process and that arrive from outside the program.
constexpr int kEndingSignals[] = {
    SIGHUP,  SIGINT,  SIGQUIT,   SIGTERM, SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM,
    SIGPROF, SIGXCPU, SIGPIPE,   SIGIO,   SIGPWR,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

bool g_installed = false;

void OnEndingSignal(int sig) {
  // Every other signal is blocked while this runs (sa_mask), so the clean-up runs once.
  RestoreTerminalForSignal();
  RemoveTemporaryFiles();
  struct sigaction original {};
  original.sa_handler = SIG_DFL;
  sigemptyset(&original.sa_mask);
  sigaction(sig, &original, nullptr);
  // Raised while blocked, it is pending; unblocked, it ends the program here by its own default.
  raise(sig);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
}

void Catch(int sig, const struct sigaction& action) {
  struct sigaction old;
  if (sigaction(sig, nullptr, &old) != 0) return;
  // Ignored by whoever started the program: it would not have ended it, so it still does not.
  if (old.sa_handler == SIG_IGN) return;
  sigaction(sig, &action, nullptr);
}

}  // namespace

void InstallProgramSignals() {
  if (g_installed) return;
  g_installed = true;
  struct sigaction action {};
  action.sa_handler = OnEndingSignal;
  sigfillset(&action.sa_mask);
  for (int sig : kEndingSignals) Catch(sig, action);
  for (int sig = SIGRTMIN; sig <= SIGRTMAX; ++sig) Catch(sig, action);

  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace bbs
