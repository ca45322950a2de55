#include "generator/reading/board_codes.h"

#include <cstring>

namespace bbs {
namespace {

// What the bytes at a place of the text are to the board: text it shows (length bytes of it),
// or a code.
struct Step {
  enum Kind : unsigned char { Text, Colour, Other };
  Kind kind;
  size_t length;
};

constexpr Step Shown(size_t length = 1) { return Step{Step::Text, length}; }
constexpr Step Colour(size_t length) { return Step{Step::Colour, length}; }
constexpr Step Other(size_t length) { return Step{Step::Other, length}; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsCapital(char c) { return c >= 'A' && c <= 'Z'; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f'); }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The bytes of a code as the board sees them: those of the text from at, up to want of them,
// and in a news line never into a caret code, which the bulletin turns into something else.
// Past the end of these the board reads whatever follows in the row.
class CodeBytes {
 public:
  CodeBytes(std::string_view text, size_t at, size_t want, bool carets) : text_(text), at_(at) {
    end_ = std::min(text.size(), at + want);
    if (carets && end_ > at + 1) {
      const void* caret = std::memchr(text.data() + at + 1, '^', end_ - at - 1);
      if (caret != nullptr)
        end_ = static_cast<size_t>(static_cast<const char*>(caret) - text.data());
    }
  }
  // The k-th byte of the code, k from 0; has(k) first.
  bool has(size_t k) const { return at_ + k < end_; }
  char operator[](size_t k) const { return text_[at_ + k]; }
  // How many of the code's bytes lie in the text, of the length it takes.
  size_t within(size_t length) const { return std::min(length, end_ - at_); }

 private:
  std::string_view text_;
  size_t at_;
  size_t end_;
};

// Synchronet's attribute codes after Ctrl-A (valid_ctrl_a_attr in its str_util.c).
bool IsCtrlAColour(char c) {
  switch (Upper(c)) {
    case '+':
    case '-':
    case '_':
    case 'B':
    case 'C':
    case 'G':
    case 'H':
    case 'E':
    case 'I':
    case 'K':
    case 'M':
    case 'N':
    case 'R':
    case 'W':
    case 'U':
    case 'V':
    case 'Y':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
      return true;
    default:
      return false;
  }
}

// "@NAME@": a name of up to 126 characters without a blank, that does not start with the
// second "@"; digits_open: whether a name may start with a digit.
Step AtCode(std::string_view text, size_t at, bool digits_open, bool carets) {
  constexpr size_t kLongestName = 126;
  static_assert(kLongestName + 2 <= kLongestBoardCode);
  const CodeBytes code(text, at, kLongestName + 2, carets);
  if (!code.has(1) || code[1] == '@' || (!digits_open && IsDigit(code[1]))) return Shown();
  for (size_t k = 1; code.has(k); ++k) {
    if (IsBlank(code[k])) return Shown();
    if (code[k] == '@') return Other(k + 1);
  }
  return Shown();
}

Step SynchronetStep(std::string_view text, size_t at, bool carets) {
  const CodeBytes code(text, at, 3, carets);
  switch (text[at]) {
    case '\x01':
      if (!code.has(1)) return Other(1);
      if (code[1] == '~' || code[1] == '`') return Other(code.within(3));  // a mouse hot spot
      return IsCtrlAColour(code[1]) ? Colour(2) : Other(2);
    case '|':
      if (code.has(2) && IsDigit(code[1]) && IsDigit(code[2])) return Colour(3);
      return Shown();
    case '@':
      return AtCode(text, at, false, carets);
    default:
      return Shown();
  }
}

// The first characters after "|" that open one of Mystic's code groups; a pair after "|" that
// starts with another is shown as typed.
bool OpensMysticCode(char c) {
  return c != '\0' && std::strchr("!$&012ABCDFHIKLMNOPQRSTUVX[", c) != nullptr;
}

Step MysticStep(std::string_view text, size_t at, bool carets) {
  if (text[at] != '|') return Shown();
  const CodeBytes code(text, at, 3, carets);
  // The board takes the two characters after "|" whatever they are; a line's last "|" meets a
  // blank or an escape of the row, which open no code.
  if (!code.has(1)) return Shown();
  const char first = code[1];
  if (!OpensMysticCode(first)) return Shown(code.within(3));
  if (!code.has(2)) return first == '!' ? Shown(2) : Other(2);
  const char second = code[2];
  if (first == '!' && !IsDigit(second)) return Shown(3);
  const bool colour = ((first == '0' || first == '1' || first == 'T') && IsDigit(second)) ||
                      (first == '2' && second >= '0' && second <= '3');
  return colour ? Colour(3) : Other(3);
}

Step WwivStep(std::string_view text, size_t at, bool carets) {
  // An expression or a cursor move runs to its end; no more of it than this is looked at.
  constexpr size_t kLongestMacro = kLongestBoardCode;
  const CodeBytes code(text, at, kLongestMacro, carets);
  switch (text[at]) {
    case '|': {
      if (!code.has(1)) return Shown();
      const char first = code[1];
      if (IsDigit(first)) return Colour(code.has(2) && IsDigit(code[2]) ? 3 : 2);
      if (first == '#') return Colour(code.has(2) && IsDigit(code[2]) ? 3 : 2);
      if (first == '@') return Other(code.within(3));
      if (first == '{' || first == '[') {
        const char last = first == '{' ? '}' : '\0';
        size_t k = 2;
        for (; code.has(k); ++k) {
          if (last != '\0' ? code[k] == last : !(IsDigit(code[k]) || code[k] == ';')) break;
        }
        return Other(code.has(k) ? k + 1 : k);
      }
      return Shown();
    }
    case '\x03':
      if (!code.has(1)) return Other(1);
      return code[1] >= ' ' && code[1] <= '~' ? Colour(2) : Other(2);
    case '\x0F':
      return Other(code.within(3));
    default:
      return Shown();
  }
}

Step PcBoardStep(std::string_view text, size_t at, bool carets) {
  if (text[at] != '@') return Shown();
  const CodeBytes code(text, at, 4, carets);
  if (code.has(1) && Upper(code[1]) == 'X') {
    if (code.has(3) && IsHexDigit(code[2]) && IsHexDigit(code[3])) return Colour(4);
    return Shown();
  }
  return AtCode(text, at, true, carets);
}

Step TalismanStep(std::string_view text, size_t at, bool carets) {
  if (text[at] == '@') return AtCode(text, at, true, carets);
  if (text[at] != '|') return Shown();
  const CodeBytes code(text, at, 3, carets);
  if (!code.has(2)) return Shown();
  if (IsDigit(code[1]) && IsDigit(code[2])) {
    const int number = (code[1] - '0') * 10 + (code[2] - '0');
    return number <= 23 ? Colour(3) : Shown();
  }
  return IsCapital(code[1]) && IsCapital(code[2]) ? Other(3) : Shown();
}

// "%" with two capital letters, up to two digits of a view number and arguments in brackets.
Step EnigmaStep(std::string_view text, size_t at, bool carets) {
  if (text[at] != '%') return Shown();
  constexpr size_t kLongestCode = 64;
  static_assert(kLongestCode <= kLongestBoardCode);
  const CodeBytes code(text, at, kLongestCode, carets);
  if (!code.has(2) || !IsCapital(code[1]) || !IsCapital(code[2])) return Shown();
  size_t k = 3;
  for (int digits = 0; digits < 2 && code.has(k) && IsDigit(code[k]); ++digits) ++k;
  while (code.has(k) && code[k] == '(') {
    size_t close = k + 1;
    while (code.has(close) && (IsDigit(code[close]) || IsCapital(code[close]) ||
                               (code[close] >= 'a' && code[close] <= 'z') || code[close] == ','))
      ++close;
    if (close == k + 1 || !code.has(close) || code[close] != ')') break;
    k = close + 1;
  }
  return Other(k);
}

Step StepAt(BoardDialect dialect, std::string_view text, size_t at, bool carets) {
  switch (dialect) {
    case BoardDialect::Synchronet:
      return SynchronetStep(text, at, carets);
    case BoardDialect::Mystic:
      return MysticStep(text, at, carets);
    case BoardDialect::Wwiv:
      return WwivStep(text, at, carets);
    case BoardDialect::PcBoard:
      return PcBoardStep(text, at, carets);
    case BoardDialect::Talisman:
      return TalismanStep(text, at, carets);
    case BoardDialect::Enigma:
      return EnigmaStep(text, at, carets);
    case BoardDialect::None:
      break;
  }
  return Shown(text.size() - at);
}

// The control bytes of a code by name, the rest as typed.
std::string CodeShown(std::string_view code_text) {
  std::string shown;
  for (const char c : code_text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20) {
      shown += "Ctrl-";
      shown += static_cast<char>(byte + '@');
      shown += ' ';
    } else {
      shown += c;
    }
  }
  if (!shown.empty() && shown.back() == ' ') shown.pop_back();
  return shown;
}

}  // namespace

bool BoardCodes::Next(std::string_view text, size_t& pos, BoardCode& code) const {
  if (none()) {
    pos = text.size();
    return false;
  }
  while (pos < text.size()) {
    const bool carets = text_ == BoardCodeText::NewsLine;
    if (carets && text[pos] == '^') {
      pos += 2;  // a caret code: the bulletin's own
      continue;
    }
    const Step step = StepAt(dialect_, text, pos, carets);
    const size_t length = std::min(step.length, text.size() - pos);
    if (step.kind != Step::Text) {
      code = BoardCode{pos, length, step.kind == Step::Colour};
      pos += length;
      return true;
    }
    pos += length;
  }
  pos = text.size();
  return false;
}

size_t BoardCodes::CountHiddenBytes(std::string_view text) const {
  size_t hidden = 0;
  size_t pos = 0;
  for (BoardCode code; Next(text, pos, code);) {
    if (code.colour) hidden += code.length;
  }
  return hidden;
}

size_t BoardCodes::FitColumnsWithCodes(std::string_view text, size_t columns) const {
  size_t shown = 0;  // the columns taken before at
  size_t at = 0;
  size_t pos = 0;
  for (BoardCode code; at < text.size();) {
    const bool found = Next(text, pos, code);
    // Up to the code, every byte takes a column; another code's bytes too, shown as typed.
    const size_t run_end = !found ? text.size() : code.colour ? code.at : code.at + code.length;
    if (run_end - at > columns - shown) return at + (columns - shown);
    shown += run_end - at;
    if (!found) break;
    at = code.at + code.length;
  }
  return text.size();
}

std::string BoardCodeWarning(BoardDialect dialect, std::string_view code_text) {
  const std::string code = "\"" + CodeShown(code_text) + "\"";
  switch (dialect) {
    case BoardDialect::Enigma:
      return "board code " + code +
             " is replaced by the board's data, and its own characters are not shown";
    case BoardDialect::None:
      break;
    default:
      return "board code " + code +
             " is no colour: the board acts on it (a clear, a pause, a caller's data, a file "
             "or a module) instead of showing it";
  }
  return "board code " + code;
}

}  // namespace bbs
