// The printer of the host.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "textscreen/printer/host_printer.h"
#include "textscreen/testing/host_file_system_fixture.h"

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
    int code = 0;
    try {
      printer.Flush();
    } catch (const RunError& error) {
      code = error.code();
    }
    sigset_t pending;
    sigpending(&pending);
    _exit(sigismember(&pending, SIGPIPE) ? 3 : code == DeviceIoError ? 0 : 2);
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
  EXPECT_EQ(ErrorOf([&] { printer_.Write("x", true); }), DeviceFault);
  EXPECT_FALSE(HostFileExists(dir_ / "lp0"));
}

TEST_F(HostPrinterTest, PrinterFifoWithoutReaderIsADeviceFaultAtOnce) {
  const std::string fifo = dir_ / "lp";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  env_.Set("BRAVIK_PRINTER", fifo);
  EXPECT_EQ(ErrorOf([&] { printer_.Write("x", true); }), DeviceFault);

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
  EXPECT_EQ(ErrorOf([&] { printer_.Flush(); }), OutOfPaper);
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
  EXPECT_EQ(ErrorOf([&] { printer_.Flush(); }), DeviceIoError);
  signal(SIGPIPE, old_handler);
}

TEST_F(HostPrinterTest, PrinterDefaultsToTheFirstLinePrinter) {
  if (HostFileExists("/dev/lp0")) GTEST_SKIP() << "a real printer is attached";
  EXPECT_EQ(ErrorOf([&] { printer_.Write("x", true); }), DeviceFault);
}

}  // namespace
}  // namespace bbs
