#include "testing/scripted_console.h"

#include <algorithm>

namespace bbs {

InputStatus ScriptedConsole::WaitForInput(int timeout_ms) {
  while (!keys_.empty() && keys_.front() == kLull) {
    keys_.pop_front();
    if (timeout_ms >= 0) {
      sleptMs_ += timeout_ms;
      return InputStatus::Timeout;
    }
  }
  if (!keys_.empty()) return InputStatus::Ready;
  // A script that has run out is a keyboard whose input has ended; a wait costs no real time.
  if (timeout_ms > 0) sleptMs_ += timeout_ms;
  return InputStatus::End;
}

unsigned char ScriptedConsole::ReadByte() {
  unsigned char b = static_cast<unsigned char>(keys_.front());
  keys_.pop_front();
  return b;
}

size_t ScriptedConsole::keysLeft() const {
  return static_cast<size_t>(
      std::count_if(keys_.begin(), keys_.end(), [](int b) { return b != kLull; }));
}

}  // namespace bbs
