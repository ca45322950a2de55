#include "textscreen/scripted_console.h"

namespace bbs {

InputStatus ScriptedConsole::WaitForInput(int timeout_ms) {
  if (!keys_.empty()) return InputStatus::kReady;
  // A script that has run out is a keyboard whose input has ended; a wait costs no real time.
  if (timeout_ms > 0) slept_ms_ += timeout_ms;
  return InputStatus::kEnd;
}

unsigned char ScriptedConsole::ReadByte() {
  unsigned char b = keys_.front();
  keys_.pop_front();
  return b;
}

}  // namespace bbs
