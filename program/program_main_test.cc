/*
 * Runs RunProgram in a forked child for each way a program can end, with pipes in place of
 * standard output and standard error, then compares the exit status and both texts in the parent.
 */
#include "program/program_main.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <string>

#include "host/run_error.h"
#include "testing/read_to_end.h"

namespace bbs {
namespace {

enum class Ending { Return3, RunError53, Exception };

Ending g_ending;  // chosen before the fork; the program below reads it in the child

int Probe(TextScreen& screen, FileSystem&, Printer&, const ProgramContext& context) {
  screen.Print("tail " + context.CommandTail(), true);
  switch (g_ending) {
    case Ending::Return3:
      return 3;
    case Ending::RunError53:
      throw RunError(ErrorCode::FileNotFound);
    case Ending::Exception:
      throw std::runtime_error("boom");
  }
  // Differs from each expected status, so falling out of the switch would show as a failure.
  return 9;
}

struct EndingCase {
  Ending ending;
  int status;
  std::string error;
};

TEST(RunProgramTest, StatusScreenAndErrorLineForEveryWayOut) {
  const EndingCase cases[] = {
      {Ending::Return3, 3, ""},
      {Ending::RunError53, 1, "probe: run-time error 53\n"},
      {Ending::Exception, 1, "probe: boom\n"},
  };
  for (const EndingCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ending));
    g_ending = c.ending;
    int out[2], err[2];
    ASSERT_EQ(pipe(out), 0);
    ASSERT_EQ(pipe(err), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      int null_in = open("/dev/null", O_RDONLY);
      dup2(null_in, STDIN_FILENO);
      dup2(out[1], STDOUT_FILENO);
      dup2(err[1], STDERR_FILENO);
      // The path checks that messages name only "probe", the part after the last slash.
      char name[] = "/usr/bin/probe", a1[] = "/x", a2[] = "";
      char* argv[] = {name, a1, a2, nullptr};
      // _exit keeps the child from running the test process's exit handlers and flushing its
      // inherited stdio buffers.
      _exit(RunProgram(3, argv, Probe, TerminalUse::ShowOnly, ProgramUsage{}));
    }
    // The parent's own write ends must go first, or reading to the end would never finish.
    close(out[1]);
    close(err[1]);
    std::string output = ReadToEnd(out[0]);
    std::string error = ReadToEnd(err[0]);
    close(out[0]);
    close(err[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), c.status);
    EXPECT_EQ(output, "tail /X\n");  // the screen, written on every way out
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace bbs
