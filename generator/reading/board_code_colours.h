// The colours a board's own colour codes set, for what shows the bulletin as the board does.
//
// A board keeps the colours of what it shows as a text-mode attribute, kept in step with the
// escape sequences of the file, and each colour code (one that BoardCodes finds) changes it from
// the colours in force, as its own code reader does:
// - Synchronet, Ctrl-A (its ctrl_a): K B G C R M Y W set the foreground's colour and keep its
//   brightness, 0-7 the background (in ANSI order: 1 is red), H bright, I blinking, N light grey
//   on black, "+" keeps the colours on a stack that "-" takes them back from (or, the stack
//   empty, turns bright, blinking and a background off), "_" turns blinking and a background
//   off; U and V are the colours of its stock attr.ini (U light green, u and v green, V white);
//   E, a bright background, shows only on a terminal of iCE colours, not here. "|" with two
//   digits (the extra attribute codes of a stock system): below 16 the foreground, else
//   n - 16 is the attribute's upper half: the background, blinking, and in 32-47, 64-79 and
//   96-99 the terminal's own foreground (its bright kept).
// - Mystic, |00-|15 the foreground and |16-|23 the background; a change from a bright
//   foreground to a dark one resets the terminal first, so blinking ends. |T0-|T9 are the
//   colours of the sysop's theme: they change nothing here.
// - WWIV, a heart (Ctrl-C) with a digit and "|#" with one set the caller's colour of that
//   number, by the table of a stock wwiv.ini (any other character after the heart, light grey);
//   "|" with one or two digits sets the foreground below 16, the background from 16. The
//   board sends blinking as italics, so no code of it starts blinking.
// - Icy Board and the boards that read PCBoard codes, "@X" with two hexadecimal digits: the
//   background and blinking, then the foreground; @X00 and @XFF keep the colours.
// - Talisman (by its manual, its sources not being public): |00-|15 the foreground, |16-|23
//   the background.
#ifndef GENERATOR_READING_BOARD_CODE_COLOURS_H_
#define GENERATOR_READING_BOARD_CODE_COLOURS_H_

#include <cstdint>
#include <string_view>
#include <vector>

#include "generator/reading/board_codes.h"

namespace bbs {

// Colours in the text mode's numbers: foreground 0 to 15 (8 and up bright), background 0 to 7.
struct TextAttribute {
  uint8_t fore = 7;
  uint8_t back = 0;
  bool blink = false;

  bool operator==(const TextAttribute&) const = default;
};

class BoardCodeColours {
 public:
  explicit BoardCodeColours(BoardDialect dialect) : dialect_(dialect) {}

  // The colours after a colour code (its bytes, as BoardCodes found them) from those in force.
  // The board's memory of colours (Synchronet's stack) lasts the whole file.
  TextAttribute After(std::string_view code, TextAttribute now);

 private:
  TextAttribute SynchronetAfter(std::string_view code, TextAttribute now);

  BoardDialect dialect_;
  std::vector<TextAttribute> pushed_;
};

}  // namespace bbs

#endif  // GENERATOR_READING_BOARD_CODE_COLOURS_H_
