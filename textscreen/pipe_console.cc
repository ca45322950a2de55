/*
 * Writes the final screen once, as UTF-8 text, after the terminal session has ended; later calls
 * to Finish do nothing.
 */
#include "textscreen/pipe_console.h"

#include <unistd.h>

#include <cerrno>
#include <string>

namespace bbs {

PipeConsole::PipeConsole(int in_fd, int out_fd)
    : out_fd_(out_fd), session_(in_fd, out_fd, /*watch_resize=*/false), input_(in_fd) {}

void PipeConsole::Finish(const ScreenGrid& grid, const CursorState&) {
  if (finished_) return;
  finished_ = true;
  session_.End();
  std::string text = grid.ToUtf8Text();
  std::string_view rest = text;
  while (!rest.empty()) {
    // write may take only part of the text, so the view shrinks and the loop goes on from there.
    ssize_t n = write(out_fd_, rest.data(), rest.size());
    if (n > 0) {
      rest.remove_prefix(static_cast<size_t>(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      return;  // a reader that went away gets no more
    }
  }
}

}  // namespace bbs
