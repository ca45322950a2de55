/*
 * Hands out at most one key per poll and never waits for it. Bytes queued in pending_ go before
 * the console, and an end of input is remembered in ended_.
 */
#include "textscreen/key_decoder.h"

namespace bbs {

// Placeholder decoding: one byte, one key.
int KeyDecoder::NextByte(int timeout_ms) {
  if (!pending_.empty()) {
    int b = pending_.front();
    pending_.pop_front();
    return b;
  }
  if (ended_) return -1;
  InputStatus status = console_.WaitForInput(timeout_ms);
  if (status == InputStatus::kEnd) ended_ = true;
  if (status != InputStatus::kReady) return -1;
  return console_.ReadByte();
}

std::string KeyDecoder::Poll() {
  int b = NextByte(0);
  if (b < 0) return "";
  if (b == '\n') b = 13;
  if (b == 127) b = 8;
  return std::string(1, static_cast<char>(b));
}

bool KeyDecoder::Ended() {
  // Queued bytes are still input, so they must be taken before the end is reported.
  if (!pending_.empty()) return false;
  if (!ended_ && console_.WaitForInput(0) == InputStatus::kEnd) ended_ = true;
  return ended_;
}

}  // namespace bbs
