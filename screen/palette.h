// The sixteen colours of the text screen, by name, in the order of their numbers (0 to 15), and
// the blinking forms of them as foregrounds (16 to 31). TextScreen::SetColor takes them as it
// takes the numbers that BRAVIK.CFG and the editor's colour picker hold.
#ifndef SCREEN_PALETTE_H_
#define SCREEN_PALETTE_H_

namespace bbs {

enum class Color : int {
  Black,
  Blue,
  Green,
  Cyan,
  Red,
  Magenta,
  Brown,
  LightGrey,
  DarkGrey,
  LightBlue,
  LightGreen,
  LightCyan,
  LightRed,
  LightMagenta,
  Yellow,
  White,
};

// A foreground this much above a colour shows it blinking.
constexpr int kBlinkOffset = 16;

constexpr int ColorNumber(Color color) { return static_cast<int>(color); }

// The colour blinking, a foreground only.
constexpr Color Blinking(Color color) {
  return static_cast<Color>(ColorNumber(color) + kBlinkOffset);
}

}  // namespace bbs

#endif  // SCREEN_PALETTE_H_
