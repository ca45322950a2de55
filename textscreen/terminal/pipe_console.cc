#include "textscreen/terminal/pipe_console.h"

#include <unistd.h>

#include <cerrno>
#include <string>

namespace bbs {

PipeConsole::PipeConsole(int in_fd, int out_fd, KeyboardModes keyboard)
    : outFd_(out_fd), session_(in_fd, out_fd, keyboard, /*watch_resize=*/false), input_(in_fd) {}

void PipeConsole::Finish(const ScreenGrid& grid, const CursorState&) {
  if (finished_) return;
  finished_ = true;
  session_.End();
  std::string text = grid.ToUtf8Text();
  std::string_view rest = text;
  while (!rest.empty()) {
    ssize_t n = write(outFd_, rest.data(), rest.size());
    if (n > 0) {
      rest.remove_prefix(static_cast<size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      // A full disk, a reader that went away (with SIGPIPE ignored): the screen is lost.
      writeError_ = n < 0 ? errno : ENOSPC;
      return;
    }
  }
}

}  // namespace bbs
