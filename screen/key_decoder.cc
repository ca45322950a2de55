#include "screen/key_decoder.h"

#include "text/cp437.h"

namespace bbs {
namespace {

// How long the bytes of one key's sequence may lag behind each other. A terminal sends them in
// one write, so anything slower is a person pressing Esc and then another key.
constexpr int kSequencePauseMs = 50;

// PC scan codes.
constexpr char kUp = 72, kDown = 80, kLeft = 75, kRight = 77;
constexpr char kHome = 71, kEnd = 79, kPageUp = 73, kPageDown = 81, kInsert = 82, kDelete = 83;
constexpr char kF1 = 59;

std::string ScanKey(char scan) { return std::string{'\0', scan}; }

// Cursor and editing keys that end in a letter, in either sequence form.
std::string LetterKey(int final_byte) {
  switch (final_byte) {
    case 'A':
      return ScanKey(kUp);
    case 'B':
      return ScanKey(kDown);
    case 'C':
      return ScanKey(kRight);
    case 'D':
      return ScanKey(kLeft);
    case 'H':
      return ScanKey(kHome);
    case 'F':
      return ScanKey(kEnd);
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return ScanKey(static_cast<char>(kF1 + final_byte - 'P'));
    default:
      return "";
  }
}

// The keys of the "ESC [ number ~" form.
std::string TildeKey(int number) {
  switch (number) {
    case 1:
    case 7:
      return ScanKey(kHome);
    case 2:
      return ScanKey(kInsert);
    case 3:
      return ScanKey(kDelete);
    case 4:
    case 8:
      return ScanKey(kEnd);
    case 5:
      return ScanKey(kPageUp);
    case 6:
      return ScanKey(kPageDown);
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return ScanKey(static_cast<char>(kF1 + number - 11));
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return ScanKey(static_cast<char>(kF1 + 5 + number - 17));
    default:
      return "";
  }
}

bool IsContinuation(int b) { return b >= 0x80 && b <= 0xBF; }

}  // namespace

int KeyDecoder::NextByte(int timeout_ms) {
  if (!pending_.empty()) {
    int b = pending_.front();
    pending_.pop_front();
    return b;
  }
  if (ended_) return -1;
  InputStatus status = console_.WaitForInput(timeout_ms);
  if (status == InputStatus::End) ended_ = true;
  if (status != InputStatus::Ready) return -1;
  return console_.ReadByte();
}

void KeyDecoder::PushBack(std::string_view bytes) {
  for (auto it = bytes.rbegin(); it != bytes.rend(); ++it)
    pending_.push_front(static_cast<unsigned char>(*it));
}

std::string KeyDecoder::Poll() {
  for (;;) {
    int b = NextByte(0);
    if (b < 0) return "";
    bool completes_enter = afterCr_ && b == '\n';
    afterCr_ = b == '\r';
    if (completes_enter) continue;
    std::string key = Decode(static_cast<unsigned char>(b));
    if (!key.empty()) return key;
  }
}

std::string KeyDecoder::Decode(unsigned char byte) {
  switch (byte) {
    case '\r':
    case '\n':
      return "\r";
    case 127:
    case 8:
      return "\b";
    case 27:
      return DecodeEscape();
    // Code 0 alone is no PC key: it only ever opens a two-character key.
    case 0:
      return "";
    default:
      break;
  }
  if (byte >= 0x80) return DecodeUtf8(byte);
  return std::string(1, static_cast<char>(byte));
}

std::string KeyDecoder::DecodeEscape() {
  int next = NextByte(kSequencePauseMs);
  if (next == '[') return DecodeCsi();
  if (next == 'O') return DecodeSs3();
  // A lone Esc; whatever followed it is a key of its own.
  if (next >= 0) PushBack(std::string(1, static_cast<char>(next)));
  return "\x1b";
}

std::string KeyDecoder::DecodeCsi() {
  int b = NextByte(kSequencePauseMs);
  if (b == '[') {
    // The Linux console's F1 to F5: ESC [ [ A to E.
    int f = NextByte(kSequencePauseMs);
    if (f >= 'A' && f <= 'E') return ScanKey(static_cast<char>(kF1 + f - 'A'));
    if (f >= 0 && (f < 0x40 || f > 0x7E)) PushBack(std::string(1, static_cast<char>(f)));
    return "";
  }
  std::string params;
  while (b >= 0x20 && b <= 0x3F) {
    params.push_back(static_cast<char>(b));
    b = NextByte(kSequencePauseMs);
  }
  if (b < 0x40 || b > 0x7E) {
    // Cut off: the sequence is dropped, a byte that broke it is decoded on its own.
    if (b >= 0) PushBack(std::string(1, static_cast<char>(b)));
    return "";
  }
  // Private parameters ("<", "?", ">" and the like) come from mouse reports and answers to
  // queries, never from a key.
  if (params.find_first_not_of("0123456789;") != std::string::npos) return "";
  if (b != '~') return LetterKey(b);
  int number = 0;
  for (char ch : params) {
    if (ch == ';') break;  // a modifier follows: Ctrl-Del is still Del
    number = number * 10 + (ch - '0');
    if (number > 1000) return "";
  }
  return TildeKey(number);
}

std::string KeyDecoder::DecodeSs3() {
  int b = NextByte(kSequencePauseMs);
  // Some terminals put a modifier between "O" and the final letter.
  while ((b >= '0' && b <= '9') || b == ';') b = NextByte(kSequencePauseMs);
  if (b >= 0x40 && b <= 0x7E) return LetterKey(b);
  if (b >= 0) PushBack(std::string(1, static_cast<char>(b)));
  return "";
}

std::string KeyDecoder::DecodeUtf8(unsigned char lead) {
  const Utf8Lead shape = Utf8LeadOf(lead);
  if (shape.length < 2) return std::string(1, static_cast<char>(lead));
  const int extra = shape.length - 1;
  char32_t code_point = lead & (0x3F >> extra);
  std::string read;
  for (int k = 0; k < extra; ++k) {
    int b = NextByte(kSequencePauseMs);
    bool fits = k == 0 ? b >= shape.secondLow && b <= shape.secondHigh : IsContinuation(b);
    if (!fits) {
      // Not UTF-8 after all: the lead byte is a CP437 character, the rest is decoded afresh.
      if (b >= 0) read.push_back(static_cast<char>(b));
      PushBack(read);
      return std::string(1, static_cast<char>(lead));
    }
    read.push_back(static_cast<char>(b));
    code_point = (code_point << 6) | (b & 0x3F);
  }
  auto byte = Cp437FromCodePoint(code_point);
  if (!byte) return "";
  return std::string(1, static_cast<char>(*byte));
}

bool KeyDecoder::Ended() {
  if (!pending_.empty()) return false;
  if (!ended_ && console_.WaitForInput(0) == InputStatus::End) ended_ = true;
  return ended_;
}

}  // namespace bbs
