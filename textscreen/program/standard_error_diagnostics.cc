/*
 * Writes diagnostic lines under the program's name, at once or, while held, gathered in lines_
 * until Flush or destruction.
 */
#include "textscreen/program/standard_error_diagnostics.h"

#include <utility>

#include "textscreen/fd_write.h"

namespace bbs {

StandardErrorDiagnostics::StandardErrorDiagnostics(std::string program_name, int fd, bool held)
    : name_(std::move(program_name)), fd_(fd), held_(held) {}

StandardErrorDiagnostics::~StandardErrorDiagnostics() { Flush(); }

void StandardErrorDiagnostics::Line(std::string_view text) {
  if (!held_) {
    Write(text);
  } else if (lines_.size() < kHeldLines) {
    lines_.emplace_back(text);
  } else {
    // Past kHeldLines only a count is kept, so held memory stays bounded and the first lines
    // survive.
    ++dropped_;
  }
}

void StandardErrorDiagnostics::Flush() {
  // Flush also ends the holding for good: later lines go straight out.
  held_ = false;
  for (const std::string& line : lines_) Write(line);
  lines_.clear();
  if (dropped_ != 0) {
    Write(std::to_string(dropped_) + " more lines like these not shown");
    dropped_ = 0;
  }
}

void StandardErrorDiagnostics::Write(std::string_view text) {
  std::string line;
  // The 3 is for the colon, the blank and the newline.
  line.reserve(name_.size() + text.size() + 3);
  line.append(name_).append(": ").append(text).push_back('\n');
  // A closed or full standard error must not stop the run: the screen still tells.
  (void)WriteAllToFd(fd_, line);
}

}  // namespace bbs
