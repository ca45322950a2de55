/*
 * Runs a TextScreen on a PipeConsole over real descriptors, to check the text written at the end
 * and the keys read from a pipe or a file.
 */
#include "terminal/pipe_console.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <optional>
#include <string>

#include "host/run_error.h"
#include "screen/text_screen.h"
#include "testing/read_to_end.h"

namespace bbs {
namespace {

TEST(PipeConsoleTest, WritesOnlyTheFinalScreenAsText) {
  int out[2], in[2];
  ASSERT_EQ(pipe(out), 0);
  ASSERT_EQ(pipe(in), 0);
  close(in[1]);  // no keys at all
  {
    PipeConsole console(in[0], out[1], KeyboardModes::Raw);
    TextScreen screen(console);
    screen.Print("plain start", true);
    screen.ClearScreen();
    screen.SetColor(28, 4);
    screen.Locate(3, 2);
    screen.Print("\xc9\xcd\xbb red  ", true);
    screen.Beep();
    screen.Tone(440, 1);
    screen.SetCursor(false, 0, 7);
    EXPECT_EQ(screen.WaitKey(), std::nullopt);  // no key, and reading for one writes nothing
    screen.Finish();
    screen.Finish();  // once only
  }
  // A pipe reports its end only when no write end is open; without this ReadToEnd would wait
  // forever.
  close(out[1]);
  // Rows 1 and 2 are empty, row 3 starts with the blank in column 1 and loses its two trailing
  // ones, and no later row is written.
  EXPECT_EQ(ReadToEnd(out[0]), "\n\n \u2554\u2550\u2557 red\n");
  close(out[0]);
  close(in[0]);
}

TEST(PipeConsoleTest, KeysFromAFileUpToItsEnd) {
  char name[] = "/tmp/pipe_console_keysXXXXXX";
  int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(write(fd, "y\r\n", 3), 3);
  // The write left the offset at 3, where a read would find only the end.
  lseek(fd, 0, SEEK_SET);
  unlink(name);
  int null_out = open("/dev/null", O_WRONLY);
  PipeConsole console(fd, null_out, KeyboardModes::Raw);
  TextScreen screen(console);
  EXPECT_EQ(screen.WaitKey(), "y");
  EXPECT_EQ(screen.WaitKey(), "\r");
  // The line feed after the carriage return gives no key of its own.
  EXPECT_EQ(screen.WaitKey(), std::nullopt);
  EXPECT_EQ(console.WaitForInput(5000), InputStatus::End);  // at once, not after five seconds
  close(fd);
  close(null_out);
}

}  // namespace
}  // namespace bbs
