/*
 * Runs AnswerUsageOptions with pipes in place of standard output and standard error, and compares
 * the exit status and the exact bytes on both. The table covers which option wins and who reports
 * an unknown one; a separate test covers output that cannot be written. The texts are short enough
 * to sit in a pipe's buffer, so they can be written first and read afterwards in the same process.
 */
#include "program/program_usage.h"
#include "testing/read_to_end.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <optional>
#include <string>
#include <vector>

namespace bbs {
namespace {

// Reads back what was written to a pipe's write end, closing it.
std::string Drain(int fds[2]) {
  // The write end has to be closed first: a pipe reports its end only when no writer is left, and
  // the read would otherwise wait forever.
  close(fds[1]);
  std::string bytes = ReadToEnd(fds[0]);
  close(fds[0]);
  return bytes;
}

constexpr OptionForm kCheck[] = {{"check", false}};

struct UsageCase {
  std::vector<LongOption> options;
  bool programReportsUnknown;
  std::optional<int> status;
  std::string out;
  std::string err;
};

TEST(AnswerUsageOptionsTest, HelpVersionUnknownAndTheProgramsOwn) {
  const std::string unknown_line = "prog: unknown option --frob=1; prog --help lists the options\n";
  // With --help and --frob=1 together, the flag alone decides: false gives status 1 and the error
  // line, true gives no status and no output, because the program is to report the option itself.
  const UsageCase cases[] = {
      {{}, false, std::nullopt, "", ""},
      {{{"check", std::nullopt}}, false, std::nullopt, "", ""},
      {{{"help", std::nullopt}}, false, 0, "Usage: prog\n", ""},
      {{{"version", std::nullopt}}, false, 0, "prog 1.0\n", ""},
      // Help wins over version, whatever the order.
      {{{"version", std::nullopt}, {"help", std::nullopt}}, false, 0, "Usage: prog\n", ""},
      {{{"check", std::nullopt}, {"help", std::nullopt}}, false, 0, "Usage: prog\n", ""},
      // An unknown option stops before help, at the entry or in the program.
      {{{"help", std::nullopt}, {"frob", "1"}}, false, 1, "", unknown_line},
      {{{"help", std::nullopt}, {"frob", "1"}}, true, std::nullopt, "", ""},
      // A value where the switch takes none is no help request.
      {{{"help", "x"}},
       false,
       1,
       "",
       "prog: unknown option --help=x; prog --help lists the options\n"},
  };
  for (const UsageCase& c : cases) {
    SCOPED_TRACE(c.out + c.err + std::to_string(c.options.size()));
    int out[2], err[2];
    ASSERT_EQ(pipe(out), 0);
    ASSERT_EQ(pipe(err), 0);
    const ProgramUsage usage{"prog 1.0", "Usage: prog\n", kCheck, c.programReportsUnknown};
    EXPECT_EQ(AnswerUsageOptions("prog", c.options, usage, out[1], err[1]), c.status);
    EXPECT_EQ(Drain(out), c.out);
    EXPECT_EQ(Drain(err), c.err);
  }
}

TEST(AnswerUsageOptionsTest, UnwritableOutputIsAFailure) {
  // On Linux /dev/full opens normally and fails each write with ENOSPC, which gives a write error
  // without filling a disk.
  int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  int err[2];
  ASSERT_EQ(pipe(err), 0);
  const ProgramUsage usage{"prog 1.0", "Usage: prog\n"};
  EXPECT_EQ(AnswerUsageOptions("prog", {{"help", std::nullopt}}, usage, full, err[1]), 1);
  close(full);
  EXPECT_EQ(Drain(err), "prog: standard output could not be written: No space left on device\n");
}

}  // namespace
}  // namespace bbs
