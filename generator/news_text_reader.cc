#include "generator/news_text_reader.h"

#include <cstdint>
#include <cstring>

#include "textscreen/error_codes.h"

namespace bbs {
namespace {

constexpr char kEndOfText = '\x1A';
constexpr std::string_view kSeparatorBackslash = "\\***\\";
constexpr std::string_view kSeparatorSlash = "/***/";

// The bytes at which the scan of a line stops: its ends and the end of the text, and for a title
// line also the "|" that splits it.
struct StopBytes {
  bool line_end[256] = {};
  bool title_stop[256] = {};
  constexpr StopBytes() {
    for (char c : {'\r', '\n', kEndOfText}) {
      line_end[static_cast<unsigned char>(c)] = true;
      title_stop[static_cast<unsigned char>(c)] = true;
    }
    title_stop[static_cast<unsigned char>('|')] = true;
  }
};
constexpr StopBytes kStops;

constexpr uint64_t kEveryByte = 0x0101010101010101ULL;
constexpr uint64_t kHighBits = 0x8080808080808080ULL;

// Whether any of the eight bytes of word may stop the scan: every line end and the end of the
// text are control bytes (below 0x20), so a word without one, and without a "|" when splitting,
// is skipped whole.
bool MayHoldStop(uint64_t word, bool splitting) {
  uint64_t found = (word - kEveryByte * 0x20) & ~word & kHighBits;
  if (splitting) {
    const uint64_t bars = word ^ (kEveryByte * '|');
    found |= (bars - kEveryByte) & ~bars & kHighBits;
  }
  return found != 0;
}

// The first byte of [p, end) that stops the scan, or end. Lines are long and stops rare, so
// the text is looked at eight bytes at a time.
const char* FindStop(const char* p, const char* end, const bool* stops, bool splitting) {
  while (end - p >= 8) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if (MayHoldStop(word, splitting)) {
      for (const char* q = p; q != p + 8; ++q) {
        if (stops[static_cast<unsigned char>(*q)]) return q;
      }
    }
    p += 8;
  }
  while (p != end && !stops[static_cast<unsigned char>(*p)]) ++p;
  return p;
}

// Appends what is left of a keep limit from [begin, end) to out.
void AppendKept(std::string& out, size_t keep, const char* begin, const char* end) {
  if (out.size() >= keep) return;
  size_t room = keep - out.size();
  size_t length = static_cast<size_t>(end - begin);
  out.append(begin, length < room ? length : room);
}

}  // namespace

NewsTextReader::NewsTextReader(std::unique_ptr<InputFile> file)
    : file_(std::move(file)), buffer_(new char[kBufferSize]) {}

bool NewsTextReader::Fill() {
  if (pos_ < length_) return true;
  if (ended_) return false;
  length_ = file_->Read(buffer_.get(), kBufferSize);
  pos_ = 0;
  if (length_ == 0) ended_ = true;
  return length_ != 0;
}

bool NewsTextReader::AtEnd() {
  if (!Fill()) return true;
  if (buffer_[pos_] == kEndOfText) {
    // Nothing after the byte is ever read.
    ended_ = true;
    length_ = pos_;
    return true;
  }
  return false;
}

void NewsTextReader::ReadLine(std::string& first, size_t first_keep, std::string* second,
                              size_t second_keep) {
  // Until the split character is met, characters go to first; after it, to second.
  std::string* target = &first;
  size_t keep = first_keep;
  bool splitting = second != nullptr;
  while (Fill()) {
    const char* begin = buffer_.get() + pos_;
    const char* end = buffer_.get() + length_;
    const char* p =
        FindStop(begin, end, splitting ? kStops.title_stop : kStops.line_end, splitting);
    AppendKept(*target, keep, begin, p);
    pos_ += static_cast<size_t>(p - begin);
    if (p == end) continue;  // the line goes on in the next block

    char c = *p;
    if (c == '|') {
      // Only the first "|" splits: the date takes the rest, further ones included.
      ++pos_;
      target = second;
      keep = second_keep;
      splitting = false;
      continue;
    }
    if (c == kEndOfText) {
      AtEnd();
      return;
    }
    ++pos_;
    if (c == '\r' && Fill() && buffer_[pos_] == '\n') ++pos_;
    return;
  }
}

TitleLine NewsTextReader::ReadTitleLine() {
  if (AtEnd()) throw RunError(kInputPastEnd);
  TitleLine line;
  ReadLine(line.title, kTitleKeep, &line.date, kDateKeep);
  return line;
}

const BodyLine& NewsTextReader::ReadBodyLine() {
  if (AtEnd()) throw RunError(kInputPastEnd);
  BodyLine& line = body_;
  line.text.clear();  // keeps its room for the next line
  ReadLine(line.text, kBodyLineWidth, nullptr, 0);
  // A separator is five characters, well inside the kept part, so the kept text tells it.
  line.separator = line.text == kSeparatorBackslash || line.text == kSeparatorSlash;
  if (line.separator) line.text.clear();
  return line;
}

size_t CenterPad(size_t length, int width) {
  const long difference = static_cast<long>(width) - static_cast<long>(length);
  // Half of the difference, a half going to the even neighbour.
  long p = difference >= 0 ? difference / 2 : -((-difference + 1) / 2);  // the floor
  if (difference % 2 != 0 && p % 2 != 0) ++p;
  if (p < 0) throw RunError(kIllegalFunctionCall);
  return static_cast<size_t>(p);
}

std::string CenterText(std::string_view text, int width) {
  const size_t pad = CenterPad(text.size(), width);
  std::string centred;
  centred.reserve(text.size() + 2 * pad);
  centred.append(pad, ' ');
  centred.append(text);
  centred.append(pad, ' ');
  return centred;
}

}  // namespace bbs
