#include "program/program_signals.h"

#include <signal.h>

#include <cstring>
#include <iterator>

#include "host/files/temporary_files.h"
#include "terminal/terminal_session.h"

namespace bbs {
namespace {

// The signals whose default action ends the process and that arrive from outside the program.
constexpr int kEndingSignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM,
    SIGVTALRM, SIGPROF, SIGXCPU, SIGPIPE, SIGIO,   SIGPWR,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
};

// The signals of a fault of the program itself (or sent as if it were one).
constexpr int kFaultSignals[] = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS};

bool g_installed = false;
// What each fault signal did before the program caught it: a sanitizer's report, or the default.
struct sigaction g_before_fault[std::size(kFaultSignals)];

void EndBy(int sig, const struct sigaction& then) {
  sigaction(sig, &then, nullptr);
  // Raised while blocked, it is pending; unblocked, it ends the program here by its own default.
  raise(sig);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
}

struct sigaction Default() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  return action;
}

void OnEndingSignal(int sig) {
  // Every other signal is blocked while this runs (sa_mask), so the clean-up runs once.
  RestoreTerminalForSignal();
  RemoveTemporaryFiles();
  EndBy(sig, Default());
}

void OnFaultSignal(int sig, siginfo_t* info, void*) {
  RestoreTerminalForSignal();
  RemoveTemporaryFiles();
  // Sent by another process (or by raise and abort): ended by it, as any ending signal.
  if (info->si_code <= 0) {
    EndBy(sig, Default());
    return;
  }
  // A real fault: returning runs the faulting instruction again, which now meets what handled
  // the signal before, with the fault's own address and a core.
  for (size_t i = 0; i < std::size(kFaultSignals); ++i) {
    if (kFaultSignals[i] == sig) sigaction(sig, &g_before_fault[i], nullptr);
  }
}

// Catches sig unless it was ignored at start; old, when given, receives what it did before.
void Catch(int sig, const struct sigaction& action, struct sigaction* old = nullptr) {
  struct sigaction before;
  if (sigaction(sig, nullptr, &before) != 0) return;
  // Ignored by whoever started the program: it would not have ended it, so it still does not.
  if (before.sa_handler == SIG_IGN) return;
  // Copied as bytes: GCC at -Os takes a plain assignment for keeping a pointer to before.
  if (old != nullptr) std::memcpy(old, &before, sizeof before);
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

  struct sigaction fault {};
  fault.sa_sigaction = OnFaultSignal;
  fault.sa_flags = SA_SIGINFO;
  sigfillset(&fault.sa_mask);
  for (size_t i = 0; i < std::size(kFaultSignals); ++i) {
    g_before_fault[i] = Default();
    Catch(kFaultSignals[i], fault, &g_before_fault[i]);
  }

  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);
}

}  // namespace bbs
