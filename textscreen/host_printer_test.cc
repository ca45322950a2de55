// The printer of the host file system.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "textscreen/host_file_system.h"
#include "textscreen/testing/host_file_system_fixture.h"

namespace bbs {
namespace {

TEST_F(HostFileSystemTest, PrinterAppendsLinesToTheDevice) {
  std::string device = dir_.Write("lp", "earlier\r\n");
  env_.Set("BRAVIK_PRINTER", device);
  files_.PrinterWrite("NEWS", true);
  // Only end_line adds CR LF, so this text and the next write form one line. The earlier content
  // stays because the device is opened for appending.
  files_.PrinterWrite("  part", false);
  files_.PrinterWrite(" two", true);
  files_.FlushPrinter();
  EXPECT_EQ(ReadHostFile(device), "earlier\r\nNEWS\r\n  part two\r\n");
}

TEST_F(HostFileSystemTest, PrinterWritesWhatIsLeftAtTheEnd) {
  std::string device = dir_.Write("lp", "");
  env_.Set("BRAVIK_PRINTER", device);
  {
    // Nothing flushes here: the end of the scope destroys the file system and its printer, whose
    // destructor sends the gathered text.
    HostFileSystem files(env_);
    files.PrinterWrite("last line", true);
  }
  EXPECT_EQ(ReadHostFile(device), "last line\r\n");
}

TEST_F(HostFileSystemTest, MissingPrinterIsADeviceFaultAndIsNotCreated) {
  env_.Set("BRAVIK_PRINTER", dir_ / "lp0");
  EXPECT_EQ(ErrorOf([&] { files_.PrinterWrite("x", true); }), kDeviceFault);
  EXPECT_FALSE(HostFileExists(dir_ / "lp0"));
}

TEST_F(HostFileSystemTest, PrinterFifoWithoutReaderIsADeviceFaultAtOnce) {
  const std::string fifo = dir_ / "lp";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  env_.Set("BRAVIK_PRINTER", fifo);
  EXPECT_EQ(ErrorOf([&] { files_.PrinterWrite("x", true); }), kDeviceFault);

  // With a reader the same FIFO is a printer like any other.
  int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  // The failed open left no descriptor, so this write tries again. The earlier "x" was never
  // gathered, as the open comes before the append, hence exactly 6 bytes: "line" and CR LF.
  files_.PrinterWrite("line", true);
  files_.FlushPrinter();
  char got[16] = {};
  EXPECT_EQ(read(reader, got, sizeof got), 6);
  EXPECT_STREQ(got, "line\r\n");
  close(reader);
}

TEST_F(HostFileSystemTest, FullPrinterIsOutOfPaper) {
  env_.Set("BRAVIK_PRINTER", "/dev/full");
  // Three bytes stay far below the gather limit of 65536, so this write succeeds and the full
  // device shows only at the flush.
  files_.PrinterWrite("x", true);
  EXPECT_EQ(ErrorOf([&] { files_.FlushPrinter(); }), kOutOfPaper);
}

TEST_F(HostFileSystemTest, OtherPrinterWriteErrorsAreDeviceErrors) {
  // A pipe nobody reads any more: its writes fail with EPIPE.
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  env_.Set("BRAVIK_PRINTER", "/proc/self/fd/" + std::to_string(ends[1]));
  // The printer must open the pipe while its read end exists, or the open itself would fail. It
  // gets a descriptor of its own, so closing both ends below leaves it a pipe without readers.
  files_.PrinterWrite("x", true);
  close(ends[0]);
  close(ends[1]);
  // By default SIGPIPE would kill the test before the write could return EPIPE.
  auto old_handler = signal(SIGPIPE, SIG_IGN);
  EXPECT_EQ(ErrorOf([&] { files_.FlushPrinter(); }), kDeviceIoError);
  signal(SIGPIPE, old_handler);
}

TEST_F(HostFileSystemTest, PrinterDefaultsToTheFirstLinePrinter) {
  // With a printer attached the open could succeed and the "x" would go to paper.
  if (HostFileExists("/dev/lp0")) GTEST_SKIP() << "a real printer is attached";
  EXPECT_EQ(ErrorOf([&] { files_.PrinterWrite("x", true); }), kDeviceFault);
}

}  // namespace
}  // namespace bbs
