#include "generator/surfaces/feed_text.h"

#include "text/cp437.h"

namespace bbs {
namespace {

constexpr char kEscape = '\x1B';

// Where the escape at text[at] ends: "ESC [" with its parameters, intermediates and final byte,
// or ESC with its intermediates and final byte.
size_t EndOfEscape(std::string_view text, size_t at) {
  const bool control_sequence = at + 1 < text.size() && text[at + 1] == '[';
  const char last = control_sequence ? 0x3F : 0x2F;
  size_t end = at + (control_sequence ? 2 : 1);
  while (end < text.size() && text[end] >= 0x20 && text[end] <= last) ++end;
  return end + 1;  // the final byte
}

std::string ShownText(std::string_view text, bool caret_codes, const BoardCodes& codes) {
  std::string out;
  out.reserve(text.size());
  // The board's next colour code, which shows nothing.
  size_t scanned = 0;
  BoardCode colour{text.size(), 0, true};
  auto next_colour = [&] {
    if (!codes.NextColour(text, scanned, colour)) colour = BoardCode{text.size(), 0, true};
  };
  next_colour();
  for (size_t i = 0; i < text.size();) {
    // A code that began inside an escape sequence went with it.
    while (colour.at < i) next_colour();
    const auto byte = static_cast<unsigned char>(text[i]);
    if (i == colour.at) {
      i += colour.length;
      next_colour();
    } else if (caret_codes && byte == '^') {
      i += 2;  // the code and the character after it, or the caret alone at the end
    } else if (byte == kEscape) {
      i = EndOfEscape(text, i);
    } else {
      if (byte >= 0x20 && byte != 0x7F) AppendUtf8(Cp437Glyph(byte), out);
      ++i;
    }
  }
  return out;
}

void TrimEnd(std::string& text) {
  while (!text.empty() && text.back() == ' ') text.pop_back();
}

}  // namespace

std::string FeedTitleText(std::string_view title) {
  // A board's codes in a title are shown as typed, as its carets are.
  std::string text = ShownText(title, false, BoardCodes());
  TrimEnd(text);
  const size_t start = text.find_first_not_of(' ');
  return start == std::string::npos ? std::string() : text.substr(start);
}

std::string FeedBodyText(std::string_view line, const BoardCodes& codes) {
  std::string text = ShownText(line, true, codes);
  TrimEnd(text);
  return text;
}

}  // namespace bbs
