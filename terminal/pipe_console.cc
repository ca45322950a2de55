#include "terminal/pipe_console.h"

#include "host/fd_write.h"

namespace bbs {

PipeConsole::PipeConsole(int in_fd, int out_fd, KeyboardModes keyboard)
    : outFd_(out_fd), session_(in_fd, out_fd, keyboard, /*watch_resize=*/false), input_(in_fd) {}

void PipeConsole::Finish(const ScreenGrid& grid, const CursorState&) {
  if (finished_) return;
  finished_ = true;
  session_.End();
  // A full disk, a reader that went away (with SIGPIPE ignored): the screen is lost.
  writeError_ = WriteAllToFd(outFd_, grid.ToUtf8Text());
}

}  // namespace bbs
