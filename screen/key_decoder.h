// Keys from input bytes.
//
// Terminals and pipes deliver bytes; the programs want the keys of a PC keyboard: one character,
// or code 0 followed by a scan code for cursor and function keys. Enter (CR or LF, a CR LF pair
// being one Enter) is 13, Backspace (127 or 8) is 8, Esc is 27 when no "[" or "O" follows within a
// short pause, cursor keys in both CSI and SS3 forms give 0 and "H", "P", "K" or "M", and the
// editing and function keys their PC scan codes; escape sequences of other keys are dropped whole.
// A UTF-8 character with a CP437 glyph gives that byte, other characters are dropped, and a byte
// that is not valid UTF-8 is taken as the CP437 byte it is.
#ifndef SCREEN_KEY_DECODER_H_
#define SCREEN_KEY_DECODER_H_

#include <deque>
#include <string>
#include <string_view>

#include "screen/console.h"

namespace bbs {

class KeyDecoder {
 public:
  explicit KeyDecoder(Console& console) : console_(console) {}

  // The next complete key, or "" when none waits. Waits no longer than the short pause that
  // tells a lone Esc from the start of a cursor key.
  std::string Poll();

  // True once the input has ended and no byte is left to decode.
  bool Ended();

  // True when bytes already read from the console wait here to be decoded.
  bool HasPending() const { return !pending_.empty(); }

 private:
  // The next byte within timeout_ms, or -1.
  int NextByte(int timeout_ms);
  // Gives bytes back, to be read again first and in order.
  void PushBack(std::string_view bytes);

  std::string Decode(unsigned char byte);
  std::string DecodeEscape();
  std::string DecodeCsi();
  std::string DecodeSs3();
  std::string DecodeUtf8(unsigned char lead);

  Console& console_;
  std::deque<unsigned char> pending_;  // bytes read ahead and given back
  bool ended_ = false;
  bool afterCr_ = false;  // the last byte was a CR, so an LF now completes its Enter
};

}  // namespace bbs

#endif  // SCREEN_KEY_DECODER_H_
