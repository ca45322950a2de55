#include "generator/reading/board_code_colours.h"

#include <array>

namespace bbs {
namespace {

constexpr TextAttribute kLightGrey{7, 0, false};

// The text mode's colour of each ANSI colour number.
constexpr std::array<uint8_t, 8> kTextModeOfAnsi = {0, 4, 2, 6, 1, 5, 3, 7};

// The colours of a text-mode attribute byte.
constexpr TextAttribute FromAttributeByte(unsigned byte) {
  return TextAttribute{static_cast<uint8_t>(byte & 0x0F), static_cast<uint8_t>((byte >> 4) & 7),
                       (byte & 0x80) != 0};
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The number of the digits of text (at most two), 0 for none.
int Number(std::string_view text) {
  int number = 0;
  for (size_t k = 0; k < text.size() && k < 2 && IsDigit(text[k]); ++k) {
    number = number * 10 + (text[k] - '0');
  }
  return number;
}

int HexDigit(char c) {
  if (IsDigit(c)) return c - '0';
  return (c | 0x20) - 'a' + 10;
}

// "|nn" with 00-15 for the foreground, 16-23 for the background.
TextAttribute PipeColour(int number, TextAttribute now) {
  if (number < 16) {
    now.fore = static_cast<uint8_t>(number);
  } else {
    now.back = static_cast<uint8_t>((number - 16) & 7);
  }
  return now;
}

TextAttribute MysticAfter(std::string_view code, TextAttribute now) {
  if (code[1] == 'T') return now;
  const int number = Number(code.substr(1));
  if (number < 16 && number != now.fore && number < 8 && now.fore > 7) {
    // Its sequence for a dark colour after a bright one starts with a reset, then sets the
    // colour and the background again: blinking ends.
    now.blink = false;
  }
  return PipeColour(number, now);
}

// The caller's colours of a stock wwiv.ini (NUCOLOR[0] to NUCOLOR[9]).
constexpr std::array<uint8_t, 10> kWwivCallerColours = {7, 11, 14, 13, 31, 10, 12, 9, 5, 3};

TextAttribute WwivCallerColour(int number) {
  return number >= 0 && number <= 9 ? FromAttributeByte(kWwivCallerColours[number]) : kLightGrey;
}

TextAttribute WwivAfter(std::string_view code, TextAttribute now) {
  TextAttribute after;
  if (code[0] == '\x03') {
    after = WwivCallerColour(code[1] - '0');
  } else if (code[1] == '#') {
    after = WwivCallerColour(Number(code.substr(2)));
  } else if (const int number = Number(code.substr(1)); number < 16) {
    after = now;
    after.fore = static_cast<uint8_t>(number);
  } else {
    // The number, moved up four bits, is the upper half of an attribute byte.
    after = FromAttributeByte(static_cast<uint8_t>(number << 4));
    after.fore = now.fore;
  }
  after.blink = after.blink && now.blink;
  return after;
}

TextAttribute PcBoardAfter(std::string_view code, TextAttribute now) {
  const int byte = HexDigit(code[2]) * 16 + HexDigit(code[3]);
  return byte == 0x00 || byte == 0xFF ? now : FromAttributeByte(static_cast<unsigned>(byte));
}

}  // namespace

TextAttribute BoardCodeColours::After(std::string_view code, TextAttribute now) {
  if (code.size() < 2) return now;
  switch (dialect_) {
    case BoardDialect::Synchronet:
      return SynchronetAfter(code, now);
    case BoardDialect::Mystic:
      return MysticAfter(code, now);
    case BoardDialect::Wwiv:
      return WwivAfter(code, now);
    case BoardDialect::PcBoard:
      return code.size() == 4 ? PcBoardAfter(code, now) : now;
    case BoardDialect::Talisman:
      return PipeColour(Number(code.substr(1)), now);
    case BoardDialect::Enigma:
    case BoardDialect::None:
      break;
  }
  return now;
}

TextAttribute BoardCodeColours::SynchronetAfter(std::string_view code, TextAttribute now) {
  if (code[0] == '|') {
    const int number = Number(code.substr(1));
    if (number < 16) return PipeColour(number, now);
    const int upper = number - 16;
    TextAttribute after = FromAttributeByte(static_cast<unsigned>((upper & 0x0F) << 4));
    after.fore = now.fore;
    if ((upper & 0x10) != 0) after.fore |= 7;  // the terminal's own foreground, its bright kept
    return after;
  }
  constexpr size_t kStackDepth = 64;
  const char x = code[1];
  const char upper = x >= 'a' && x <= 'z' ? static_cast<char>(x - 'a' + 'A') : x;
  switch (upper) {
    case '+':
      if (pushed_.size() < kStackDepth) pushed_.push_back(now);
      return now;
    case '-':
      if (!pushed_.empty()) {
        const TextAttribute popped = pushed_.back();
        pushed_.pop_back();
        return popped;
      }
      return now.fore > 7 || now.blink || now.back != 0 ? kLightGrey : now;
    case '_':
      return now.blink || now.back != 0 ? kLightGrey : now;
    case 'H':
      now.fore |= 8;
      return now;
    case 'I':
      now.blink = true;
      return now;
    case 'N':
      return kLightGrey;
    case 'U':
      return x == 'u' ? TextAttribute{2, 0, false} : TextAttribute{10, 0, false};
    case 'V':
      return x == 'v' ? TextAttribute{2, 0, false} : TextAttribute{15, 0, false};
    default:
      break;
  }
  static constexpr std::string_view kForegrounds = "KBGCRMYW";
  if (const size_t colour = kForegrounds.find(upper); colour != std::string_view::npos) {
    now.fore = static_cast<uint8_t>((now.fore & 8) | colour);
  } else if (x >= '0' && x <= '7') {
    now.back = kTextModeOfAnsi[static_cast<size_t>(x - '0')];
  }
  return now;
}

}  // namespace bbs
