// A whole bravik run as a terminal receives it, read by libvterm: the title screen, every status
// text and the end show cell for cell as the grid holds them, nothing relies on the terminal's
// back-colour-erase, and the run stays under 8 KB to the terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "generator/run/generator_driver.h"
#include "terminal/terminal_console.h"
#include "testing/map_environment.h"
#include "testing/memory_file_system.h"
#include "testing/memory_printer.h"
#include "testing/read_to_end.h"
#include "testing/reference_terminal.h"

namespace bbs {
namespace {

struct TerminalRun {
  int status = -1;
  std::string bytes;
  ScreenGrid grid;
};

TerminalRun RunOnATerminal(const std::vector<std::string>& args, MemoryFileSystem& files) {
  int out[2];
  EXPECT_EQ(pipe(out), 0);
  int null_in = open("/dev/null", O_RDONLY);
  fcntl(out[0], F_SETFL, O_NONBLOCK);
  fcntl(out[0], F_SETPIPE_SZ, 1 << 20);  // the whole run fits: nothing waits for a reader
  MapEnvironment environment;
  environment.Set("BRAVIK", "C:\\WORK");
  TerminalRun run;
  {
    TerminalConsole console(null_in, out[1], KeyboardModes::LeftAlone);
    TextScreen screen(console);
    MemoryPrinter printer;
    run.status = RunGenerator(screen, files, printer, ProgramContext(environment, args));
    screen.Finish();
    run.grid = screen.grid();
  }
  run.bytes = ReadToEnd(out[0]);
  close(out[0]);
  close(out[1]);
  close(null_in);
  return run;
}

TEST(GeneratorOnATerminalTest, ARunShowsAsItsGridWithoutBackColorEraseInUnder8KB) {
  const struct {
    const char* name;
    std::vector<std::string> args;
    bool withFiles;
    int status;
  } cases[] = {
      {"a whole /2 run", {"/2"}, true, 0},
      {"no option", {}, true, 1},
      {"no NEWS.TXT", {"/5"}, false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryFileSystem files;
    files.files["C:\\WORK\\BRAVIK.CFG"] =
        "0;1;34\r\n40\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\nC:\\BBS\r\n0;1;33\r\n44\r\n";
    if (c.withFiles) files.files["C:\\WORK\\NEWS.TXT"] = "Welcome|1 May\r\nHello ^Ncallers^G.\r\n";
    TerminalRun run = RunOnATerminal(c.args, files);
    EXPECT_EQ(run.status, c.status);
    EXPECT_LT(run.bytes.size(), 8192u);
    ReferenceTerminal terminal;
    terminal.Feed(run.bytes);
    EXPECT_EQ(terminal.faults(), std::vector<std::string>{});
    EXPECT_EQ(terminal.DifferencesFrom(run.grid), std::vector<std::string>{});
    EXPECT_TRUE(terminal.cursorVisible());
    EXPECT_EQ(terminal.colors(), TerminalColors{});
  }
}

}  // namespace
}  // namespace bbs
