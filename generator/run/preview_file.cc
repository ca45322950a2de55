/*
 * Passes bytes on to a terminal, letting through only colour and sideways cursor sequences and
 * spelling out other control bytes, line ends excepted, as hex. Write feeds Take byte by byte;
 * Take holds an unfinished sequence in sequence_ and gathers the output in shown_. As sequence_
 * outlives the call, a sequence may be split between writes, and Close has to follow the last one
 * to show a remainder.
 */
#include "generator/run/preview_file.h"

namespace bbs {
namespace {

constexpr char kEscape = '\x1B';

void AppendHex(std::string& out, unsigned char byte) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  out += "\\x";
  out.push_back(kHex[byte >> 4]);
  out.push_back(kHex[byte & 15]);
}

// Whether a whole control sequence ("ESC [" parameters, final byte) is one a layout writes.
bool WrittenByALayout(std::string_view sequence) {
  const char final_byte = sequence.back();
  // Needs at least ESC, "[" and the final byte: of the 7 bytes of ESC[1;33m, the 4 of "1;33" are
  // left.
  const std::string_view parameters = sequence.substr(2, sequence.size() - 3);
  if (final_byte == 'm') return parameters.find_first_not_of("0123456789;") == parameters.npos;
  if (final_byte == 'C' || final_byte == 'D') {
    return parameters.find_first_not_of("0123456789") == parameters.npos;
  }
  return false;
}

}  // namespace

// Only the escape byte is spelled out; the rest is printable, so ESC[2J shows as \x1B[2J.
void PreviewFile::ShowSequence() {
  AppendHex(shown_, static_cast<unsigned char>(kEscape));
  shown_.append(sequence_, 1);
  sequence_.clear();
}

void PreviewFile::Take(unsigned char byte) {
  if (!sequence_.empty()) {
    if (sequence_.size() == 1) {
      if (byte == '[') {
        sequence_.push_back('[');
        return;
      }
      ShowSequence();  // no control sequence: the byte is taken on its own below
    } else if (byte >= 0x20 && byte <= 0x3F) {
      // Parameters and intermediates.
      sequence_.push_back(static_cast<char>(byte));
      // Bounds what is held; the bytes that follow are taken as ordinary text.
      if (sequence_.size() > kLongestSequence) ShowSequence();
      return;
    } else if (byte >= 0x40 && byte <= 0x7E) {
      sequence_.push_back(static_cast<char>(byte));
      if (WrittenByALayout(sequence_)) {
        shown_ += sequence_;
        sequence_.clear();
      } else {
        ShowSequence();
      }
      return;
    } else {
      ShowSequence();  // broken off by a byte that belongs to no sequence
    }
  }
  if (byte == kEscape) {
    sequence_.push_back(kEscape);
  } else if ((byte < 0x20 && byte != '\r' && byte != '\n') || byte == 0x7F) {
    AppendHex(shown_, byte);
  } else {
    shown_.push_back(static_cast<char>(byte));
  }
}

void PreviewFile::Write(std::string_view bytes) {
  shown_.clear();
  for (char c : bytes) Take(static_cast<unsigned char>(c));
  if (!shown_.empty()) terminal_.Write(shown_);
}

void PreviewFile::Close() {
  if (sequence_.empty()) return;
  shown_.clear();
  ShowSequence();
  terminal_.Write(shown_);
}

}  // namespace bbs
