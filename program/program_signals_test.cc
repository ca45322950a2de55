// The signals that end a program, each in a child process of its own: the program's temporary
// files are removed and the same signal ends it; a signal ignored at start stays ignored; a
// file-size limit is a failed write.
#include "program/program_signals.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "host/files/temporary_files.h"
#include "testing/host_test_directory.h"

namespace bbs {
namespace {

// Runs body in a child and returns its wait status.
template <typename Body>
int InChild(Body body) {
  pid_t child = fork();
  if (child == 0) {
    body();
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

TEST(ProgramSignalsTest, EachEndingSignalRemovesTheTemporaryFilesAndEndsTheProgramByItself) {
  for (int sig : {SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2,      SIGALRM,
                  SIGVTALRM, SIGPROF, SIGXCPU, SIGPIPE, SIGIO,   SIGRTMIN + 2, SIGABRT,
                  SIGSEGV,   SIGBUS,  SIGFPE,  SIGILL,  SIGTRAP, SIGSYS}) {
    SCOPED_TRACE(strsignal(sig));
    HostTestDirectory dir;
    const std::string stray = dir.Write(".~NEWS.ANS.tmp", "half a bulletin");
    int status = InChild([&] {
      InstallProgramSignals();
      RememberTemporaryFile(stray);
      kill(getpid(), sig);
      _exit(7);  // the signal did not end the program
    });
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), sig);
    struct stat info;
    EXPECT_NE(stat(stray.c_str(), &info), 0) << "the temporary file is still there";
  }
}

// A fault of the program itself (here an illegal instruction) cleans up the same way, and then
// meets whoever handled it before (the default: the end by that signal, with its core).
TEST(ProgramSignalsTest, AFaultOfTheProgramRemovesTheTemporaryFilesFirst) {
  HostTestDirectory dir;
  const std::string stray = dir.Write(".~NEWS.ASC.tmp", "half a bulletin");
  int status = InChild([&] {
    InstallProgramSignals();
    RememberTemporaryFile(stray);
    __builtin_trap();
  });
  ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
  EXPECT_EQ(WTERMSIG(status), SIGILL);
  struct stat info;
  EXPECT_NE(stat(stray.c_str(), &info), 0) << "the temporary file is still there";
}

TEST(ProgramSignalsTest, ASignalIgnoredAtStartStaysIgnored) {
  int status = InChild([] {
    signal(SIGHUP, SIG_IGN);  // as nohup starts a program
    InstallProgramSignals();
    struct sigaction now;
    sigaction(SIGHUP, nullptr, &now);
    if (now.sa_handler != SIG_IGN) _exit(2);
    kill(getpid(), SIGHUP);
    sigaction(SIGTERM, nullptr, &now);
    _exit(now.sa_handler == SIG_DFL ? 3 : 0);  // the others are caught all the same
  });
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(ProgramSignalsTest, AFileSizeLimitIsAFailedWriteNotAKill) {
  HostTestDirectory dir;
  const std::string path = dir / "NEWS.ANS";
  int status = InChild([&] {
    InstallProgramSignals();
    rlimit limit{16, 16};
    setrlimit(RLIMIT_FSIZE, &limit);
    FILE* file = fopen(path.c_str(), "w");
    if (file == nullptr) _exit(2);
    int fd = fileno(file);
    if (write(fd, "0123456789abcdef", 16) != 16) _exit(3);
    if (write(fd, "x", 1) != -1 || errno != EFBIG) _exit(4);
    _exit(0);
  });
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace bbs
