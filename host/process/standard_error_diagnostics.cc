#include "host/process/standard_error_diagnostics.h"

#include <utility>

#include "host/fd_write.h"
#include "text/cp437.h"

namespace bbs {

StandardErrorDiagnostics::StandardErrorDiagnostics(std::string program_name, int fd, bool held)
    : name_(std::move(program_name)), fd_(fd), held_(held) {}

StandardErrorDiagnostics::~StandardErrorDiagnostics() { Flush(); }

void StandardErrorDiagnostics::Line(std::string_view text) {
  if (!held_) {
    Write(text);
  } else if (lines_.size() < kHeldLines) {
    lines_.emplace_back(text);
  } else {
    ++dropped_;
  }
}

void StandardErrorDiagnostics::Flush() {
  held_ = false;
  for (const std::string& line : lines_) Write(line);
  lines_.clear();
  if (dropped_ != 0) {
    Write(std::to_string(dropped_) + " more lines like these not shown");
    dropped_ = 0;
  }
}

namespace {

// The length of the valid UTF-8 sequence at text[i], 0 when none begins there.
size_t Utf8SequenceLength(std::string_view text, size_t i) {
  const Utf8Lead lead = Utf8LeadOf(static_cast<unsigned char>(text[i]));
  if (lead.length == 0 || i + static_cast<size_t>(lead.length) > text.size()) return 0;
  unsigned low = lead.secondLow;
  unsigned high = lead.secondHigh;
  for (int k = 1; k < lead.length; ++k) {
    const auto byte = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
    if (byte < low || byte > high) return 0;
    low = 0x80;
    high = 0xBF;
  }
  return static_cast<size_t>(lead.length);
}

// The code point of the valid UTF-8 sequence of length bytes at text[i].
char32_t CodePointAt(std::string_view text, size_t i, size_t length) {
  static constexpr unsigned kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t code = static_cast<unsigned char>(text[i]) & kLeadBits[length];
  for (size_t k = 1; k < length; ++k) {
    code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  }
  return code;
}

// The characters that are not text to be seen but steer how the text around them shows: the
// format characters (Unicode's category Cf: the marks, embeddings, overrides and isolates of
// bidirectional text, which turn the rest of a line round in a terminal or a mail reader; the
// zero-width ones, which make a name look like another; the tags) and the line and paragraph
// separators, which a mail reader takes as a line end of their own.
bool SteersTheText(char32_t code) {
  static constexpr struct {
    char32_t first, last;
  } kRanges[] = {
      {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
      {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
      {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
      {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
      {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
      {0xE0020, 0xE007F},
  };
  for (const auto& range : kRanges) {
    if (code >= range.first && code <= range.last) return true;
  }
  return false;
}

// A line names host paths and news text as they are, and either may hold control bytes: each
// is written as \xHH, so that nothing but the text reaches a terminal (no escape sequence, no
// bell, no line end of its own). The C1 controls too, whether in UTF-8 (C2 80 to C2 9F) or a
// lone byte 0x80 to 0x9F, which a terminal taking 8-bit controls reads as one (0x9B is CSI);
// and the characters that steer the text around them (SteersTheText), byte by byte.
void AppendShown(std::string& line, std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  auto hex = [&line](unsigned char byte) {
    line.append("\\x").push_back(kHex[byte >> 4]);
    line.push_back(kHex[byte & 15]);
  };
  for (size_t i = 0; i < text.size(); ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x20 || byte == 0x7F) {
      hex(byte);
      continue;
    }
    if (byte < 0x80) {
      line.push_back(static_cast<char>(byte));
      continue;
    }
    const size_t length = Utf8SequenceLength(text, i);
    if (length == 0) {
      // Not UTF-8: passed as it is unless it is a control.
      if (byte <= 0x9F) {
        hex(byte);
      } else {
        line.push_back(static_cast<char>(byte));
      }
    } else if ((byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F) ||
               SteersTheText(CodePointAt(text, i, length))) {
      for (size_t k = 0; k < length; ++k) hex(static_cast<unsigned char>(text[i + k]));
    } else {
      line.append(text.substr(i, length));
    }
    i += length == 0 ? 0 : length - 1;
  }
}

}  // namespace

void StandardErrorDiagnostics::Write(std::string_view text) {
  std::string line;
  line.reserve(name_.size() + text.size() + 3);
  line.append(name_).append(": ");
  AppendShown(line, text);
  line.push_back('\n');
  // A closed or full standard error must not stop the run: the screen still tells.
  (void)WriteAllToFd(fd_, line);
}

}  // namespace bbs
