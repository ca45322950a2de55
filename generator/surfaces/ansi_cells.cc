#include "generator/surfaces/ansi_cells.h"

#include <algorithm>
#include <string>

namespace bbs {
namespace {

constexpr char kEscape = '\x1B';
// A terminal's cursor stops at the right margin of its 80 columns.
constexpr size_t kLastColumn = 79;
// The ANSI colour numbers 0 to 7 in the text mode's order.
constexpr uint8_t kTextModeOf[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Where an escape that is no control sequence ends: ESC, its intermediate bytes, its final one.
size_t EndOfEscape(std::string_view row, size_t at) {
  size_t end = at + 1;
  while (end < row.size() && row[end] >= 0x20 && row[end] <= 0x2F) ++end;
  return std::min(end + 1, row.size());
}

bool IsParameterByte(char c) { return c >= 0x30 && c <= 0x3F; }
bool IsIntermediateByte(char c) { return c >= 0x20 && c <= 0x2F; }
bool IsFinalByte(char c) { return c >= 0x40 && c <= 0x7E; }

// The numbers of a parameter string split at ";" (or ":"), an empty one as 0.
std::vector<int> Numbers(std::string_view parameters) {
  std::vector<int> numbers(1, 0);
  for (const char c : parameters) {
    if (c == ';' || c == ':') {
      numbers.push_back(0);
    } else if (c >= '0' && c <= '9') {
      numbers.back() = std::min(numbers.back() * 10 + (c - '0'), 9999);
    }
  }
  return numbers;
}

}  // namespace

const std::vector<ShownCell>& AnsiRowCells::Read(std::string_view row) {
  cells_.clear();
  cursor_ = 0;
  // The board's next colour code in the row.
  size_t scanned = 0;
  BoardCode colour{row.size(), 0, true};
  auto next_colour = [&] {
    if (!codes_.NextColour(row, scanned, colour)) colour = BoardCode{row.size(), 0, true};
  };
  next_colour();
  for (size_t i = 0; i < row.size();) {
    // A code that began inside an escape sequence went with it.
    while (colour.at < i) next_colour();
    if (i == colour.at) {
      BoardColour(row.substr(i, colour.length));
      i += colour.length;
      next_colour();
      continue;
    }
    const char c = row[i];
    if (c == kEscape) {
      if (i + 1 < row.size() && row[i + 1] == '[') {
        i = ControlSequence(row, i + 2);
      } else {
        i = EndOfEscape(row, i);
      }
      continue;
    }
    const auto byte = static_cast<uint8_t>(c);
    if (byte >= 0x20 && byte != 0x7F) Put(byte);
    ++i;
  }
  return cells_;
}

size_t AnsiRowCells::ControlSequence(std::string_view row, size_t at) {
  size_t end = at;
  while (end < row.size() && IsParameterByte(row[end])) ++end;
  const std::string_view parameters = row.substr(at, end - at);
  while (end < row.size() && IsIntermediateByte(row[end])) ++end;
  if (end >= row.size()) return row.size();  // cut off by the end of the row: nothing
  const char final_byte = row[end];
  if (!IsFinalByte(final_byte)) return end;  // not a sequence after all: the rest is text
  const bool plain = end == at + parameters.size() &&
                     (parameters.empty() || (parameters[0] >= '0' && parameters[0] <= ';'));
  if (plain) {
    const int count = std::max(Numbers(parameters)[0], 1);
    if (final_byte == 'm') {
      SelectGraphicRendition(parameters);
    } else if (final_byte == 'C') {
      cursor_ = std::max(cursor_, std::min(cursor_ + static_cast<size_t>(count), kLastColumn));
    } else if (final_byte == 'D') {
      cursor_ -= std::min(cursor_, static_cast<size_t>(count));
    }
  }
  return end + 1;
}

void AnsiRowCells::SelectGraphicRendition(std::string_view parameters) {
  const std::vector<int> numbers = Numbers(parameters);
  for (size_t k = 0; k < numbers.size(); ++k) {
    const int n = numbers[k];
    if (n == 0) {
      pen_ = Pen{};
    } else if (n == 1) {
      pen_.bright = true;
    } else if (n == 22) {
      pen_.bright = false;
    } else if (n == 5 || n == 6) {
      pen_.blink = true;
    } else if (n == 25) {
      pen_.blink = false;
    } else if (n == 7) {
      pen_.reverse = true;
    } else if (n == 27) {
      pen_.reverse = false;
    } else if (n >= 30 && n <= 37) {
      pen_.fore = kTextModeOf[n - 30];
    } else if (n == 39) {
      pen_.fore = kScreenFore;
    } else if (n >= 40 && n <= 47) {
      pen_.back = kTextModeOf[n - 40];
    } else if (n == 49) {
      pen_.back = kScreenBack;
    } else if (n >= 90 && n <= 97) {
      pen_.fore = static_cast<uint8_t>(8 + kTextModeOf[n - 90]);
    } else if (n >= 100 && n <= 107) {
      pen_.back = static_cast<uint8_t>(8 + kTextModeOf[n - 100]);
    } else if ((n == 38 || n == 48) && k + 1 < numbers.size()) {
      // A colour beyond the sixteen: its numbers are skipped, the colour stays.
      k += numbers[k + 1] == 5 ? 2 : numbers[k + 1] == 2 ? 4 : 1;
    }
  }
}

void AnsiRowCells::BoardColour(std::string_view code) {
  const TextAttribute now{pen_.ShownFore(), static_cast<uint8_t>(pen_.back & 7), pen_.blink};
  const TextAttribute after = colours_.After(code, now);
  // Only what the code changes is set: the rest stays as the sequences left it.
  if (after.fore != now.fore) {
    pen_.fore = after.fore & 7;
    pen_.bright = after.fore > 7;
  }
  if (after.back != now.back) pen_.back = after.back;
  pen_.blink = after.blink;
}

void AnsiRowCells::Put(uint8_t byte) {
  if (cursor_ >= cells_.size()) cells_.resize(cursor_ + 1);
  ShownCell& cell = cells_[cursor_++];
  uint8_t fore = pen_.ShownFore();
  uint8_t back = pen_.back;
  if (pen_.reverse) std::swap(fore, back);
  cell = ShownCell{byte, fore, back, pen_.blink, true};
}

}  // namespace bbs
