// The printer of the host.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <optional>
#include <string>

#include "host/printer/host_printer.h"
#include "testing/error_of.h"
#include "testing/host_file_system_fixture.h"
#include "testing/other_user.h"

namespace bbs {
namespace {

// The scratch directory and environment of the host file system tests, with the printer they
// name.
class HostPrinterTest : public HostFileSystemTest {
 protected:
  HostPrinter printer_{env_};
};

TEST_F(HostPrinterTest, PrinterAppendsLinesToTheDevice) {
  std::string device = dir_.Write("lp", "earlier\r\n");
  env_.Set("BRAVIK_PRINTER", device);
  printer_.Write("NEWS", true);
  printer_.Write("  part", false);
  printer_.Write(" two", true);
  printer_.Flush();
  EXPECT_EQ(ReadHostFile(device), "earlier\r\nNEWS\r\n  part two\r\n");
}

// A printer whose reader went away (a print spooler's FIFO) is a device error like any other
// failed write: the run stops with its message, not silently by SIGPIPE.
TEST_F(HostPrinterTest, APrinterWhoseReaderLeftIsADeviceError) {
  const std::string fifo = dir_ / "spool";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  env_.Set("BRAVIK_PRINTER", fifo);
  pid_t child = fork();
  if (child == 0) {
    int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    HostPrinter printer(env_);
    printer.Write("first line", true);  // opens the printer while the reader is there
    close(reader);
    const std::optional<ErrorCode> code = ErrorOf([&] { printer.Flush(); });
    sigset_t pending;
    sigpending(&pending);
    _exit(sigismember(&pending, SIGPIPE) ? 3 : code == ErrorCode::DeviceIoError ? 0 : 2);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(HostPrinterTest, PrinterWritesWhatIsLeftAtTheEnd) {
  std::string device = dir_.Write("lp", "");
  env_.Set("BRAVIK_PRINTER", device);
  {
    HostPrinter printer(env_);
    printer.Write("last line", true);
  }
  EXPECT_EQ(ReadHostFile(device), "last line\r\n");
}

TEST_F(HostPrinterTest, MissingPrinterIsADeviceFaultAndIsNotCreated) {
  env_.Set("BRAVIK_PRINTER", dir_ / "lp0");
  EXPECT_EQ(ErrorOf([&] { printer_.Write("x", true); }), ErrorCode::DeviceFault);
  EXPECT_FALSE(HostFileExists(dir_ / "lp0"));
}

TEST_F(HostPrinterTest, PrinterFifoWithoutReaderIsADeviceFaultAtOnce) {
  const std::string fifo = dir_ / "lp";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  env_.Set("BRAVIK_PRINTER", fifo);
  EXPECT_EQ(ErrorOf([&] { printer_.Write("x", true); }), ErrorCode::DeviceFault);

  // With a reader the same FIFO is a printer like any other.
  int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  printer_.Write("line", true);
  printer_.Flush();
  char got[16] = {};
  EXPECT_EQ(read(reader, got, sizeof got), 6);
  EXPECT_STREQ(got, "line\r\n");
  close(reader);
}

TEST_F(HostPrinterTest, FullPrinterIsOutOfPaper) {
  env_.Set("BRAVIK_PRINTER", "/dev/full");
  printer_.Write("x", true);
  EXPECT_EQ(ErrorOf([&] { printer_.Flush(); }), ErrorCode::OutOfPaper);
}

TEST_F(HostPrinterTest, OtherPrinterWriteErrorsAreDeviceErrors) {
  // A pipe nobody reads any more: its writes fail with EPIPE.
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  env_.Set("BRAVIK_PRINTER", "/proc/self/fd/" + std::to_string(ends[1]));
  printer_.Write("x", true);
  close(ends[0]);
  close(ends[1]);
  auto old_handler = signal(SIGPIPE, SIG_IGN);
  EXPECT_EQ(ErrorOf([&] { printer_.Flush(); }), ErrorCode::DeviceIoError);
  signal(SIGPIPE, old_handler);
}

// A printer that takes nothing (a spooler's FIFO whose reader never reads) is not ready once the
// stall limit has passed without progress: the run ends instead of waiting for ever.
TEST_F(HostPrinterTest, AStuckPrinterIsNotReady) {
  const std::string fifo = dir_ / "spool";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);  // never reads
  ASSERT_GE(reader, 0);
  env_.Set("BRAVIK_PRINTER", fifo);
  HostPrinter printer(env_, {}, std::chrono::milliseconds(300));
  const std::string line(1000, 'x');
  const auto start = std::chrono::steady_clock::now();
  const std::optional<ErrorCode> code = ErrorOf([&] {
    for (int i = 0; i < 1000; ++i) printer.Write(line, true);  // far more than a pipe holds
    printer.Flush();
  });
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(code, ErrorCode::DeviceFault);
  EXPECT_GE(took, std::chrono::milliseconds(300));
  EXPECT_LT(took, std::chrono::seconds(10));
  close(reader);
}

// A link that another user planted at the printer's path is not followed.
TEST_F(HostPrinterTest, APlantedPrinterLinkIsRefused) {
  if (!CanBecomeAnotherUser()) GTEST_SKIP() << "only root can give a link to another user";
  const std::string secret = dir_.Write("root-only", "keep\n");
  ASSERT_EQ(symlink(secret.c_str(), (dir_ / "lp").c_str()), 0);
  ASSERT_EQ(lchown((dir_ / "lp").c_str(), kOtherUser, kOtherGroup), 0);
  env_.Set("BRAVIK_PRINTER", dir_ / "lp");
  EXPECT_EQ(ErrorOf([&] { printer_.Write("bulletin", true); }), ErrorCode::PathFileAccessError);
  EXPECT_EQ(ReadHostFile(secret), "keep\n");
  // The running user's own link is followed.
  ASSERT_EQ(lchown((dir_ / "lp").c_str(), geteuid(), getegid()), 0);
  HostPrinter own(env_);
  own.Write("bulletin", true);
  own.Flush();
  EXPECT_EQ(ReadHostFile(secret), "keep\nbulletin\r\n");
}

// Another user's FIFO as the printer is refused, reader or not, as at NEWS.TXT: its reader could
// take a page every while and hold the run and its claim as long as it liked. The running user's
// own FIFO is a printer like any other.
TEST_F(HostPrinterTest, AnotherUsersFifoIsRefused) {
  if (!CanBecomeAnotherUser()) GTEST_SKIP() << "only root can give a FIFO to another user";
  const std::string fifo = dir_ / "lp";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  env_.Set("BRAVIK_PRINTER", fifo);
  ASSERT_EQ(chown(fifo.c_str(), kOtherUser, kOtherGroup), 0);
  const std::optional<RunError> error = ErrorRaisedBy([&] { printer_.Write("bulletin", true); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), ErrorCode::PathFileAccessError);
  EXPECT_EQ(error->cause().detail, "a FIFO of another user, not written");
  ASSERT_EQ(chown(fifo.c_str(), geteuid(), getegid()), 0);
  HostPrinter own(env_);
  own.Write("bulletin", true);
  own.Flush();
  char buffer[32] = {};
  EXPECT_EQ(read(reader, buffer, sizeof buffer), 10);
  close(reader);
}

// Another user's terminal as the printer is refused too, named directly or through that user's
// link (which the rule for links follows, its owner owning the terminal): whoever holds the
// other end could read a little every while and hold the run as long as they liked. The running
// user's own terminal is a printer like any other.
TEST_F(HostPrinterTest, AnotherUsersTerminalIsRefused) {
  if (!CanBecomeAnotherUser()) GTEST_SKIP() << "only root can give a terminal to another user";
  const int master = posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(grantpt(master), 0);
  ASSERT_EQ(unlockpt(master), 0);
  const std::string terminal = ptsname(master);
  ASSERT_EQ(chown(terminal.c_str(), kOtherUser, kOtherGroup), 0);
  ASSERT_EQ(symlink(terminal.c_str(), (dir_ / "lp").c_str()), 0);
  ASSERT_EQ(lchown((dir_ / "lp").c_str(), kOtherUser, kOtherGroup), 0);
  for (const std::string& printer : {terminal, dir_ / "lp"}) {
    SCOPED_TRACE(printer);
    env_.Set("BRAVIK_PRINTER", printer);
    HostPrinter refused(env_);
    const std::optional<RunError> error = ErrorRaisedBy([&] { refused.Write("bulletin", true); });
    ASSERT_TRUE(error);
    EXPECT_EQ(error->code(), ErrorCode::PathFileAccessError);
    EXPECT_EQ(error->cause().detail, "a terminal of another user, not written");
  }
  ASSERT_EQ(chown(terminal.c_str(), geteuid(), getegid()), 0);
  env_.Set("BRAVIK_PRINTER", terminal);
  {
    HostPrinter own(env_);
    own.Write("bulletin", true);
    own.Flush();
  }
  char buffer[32] = {};
  EXPECT_GT(read(master, buffer, sizeof buffer), 0);
  EXPECT_EQ(std::string(buffer).substr(0, 8), "bulletin");
  close(master);
}

TEST_F(HostPrinterTest, PrinterDefaultsToTheFirstLinePrinter) {
  if (HostFileExists("/dev/lp0")) GTEST_SKIP() << "a real printer is attached";
  EXPECT_EQ(ErrorOf([&] { printer_.Write("x", true); }), ErrorCode::DeviceFault);
}

}  // namespace
}  // namespace bbs
