#include "generator/news_text_reader.h"

#include "textscreen/error_codes.h"

namespace bbs {
namespace {

constexpr char kEndOfText = '\x1A';
constexpr std::string_view kSeparatorBackslash = "\\***\\";
constexpr std::string_view kSeparatorSlash = "/***/";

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
  const bool splitting = second != nullptr;
  while (Fill()) {
    const char* begin = buffer_.get() + pos_;
    const char* end = buffer_.get() + length_;
    const char* p = begin;
    for (; p != end; ++p) {
      char c = *p;
      if (c == '\r' || c == '\n' || c == kEndOfText) break;
      if (c == '|' && splitting && target == &first) break;
    }
    AppendKept(*target, keep, begin, p);
    pos_ += static_cast<size_t>(p - begin);
    if (p == end) continue;  // the line goes on in the next block

    char c = *p;
    if (c == '|') {
      ++pos_;
      target = second;
      keep = second_keep;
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

BodyLine NewsTextReader::ReadBodyLine() {
  if (AtEnd()) throw RunError(kInputPastEnd);
  BodyLine line;
  ReadLine(line.text, kBodyLineWidth, nullptr, 0);
  // A separator is five characters, well inside the kept part, so the kept text tells it.
  if (line.text == kSeparatorBackslash || line.text == kSeparatorSlash) {
    line.separator = true;
    line.text.clear();
  }
  return line;
}

std::string CenterText(std::string_view text, int width) {
  const long difference = static_cast<long>(width) - static_cast<long>(text.size());
  // Half of the difference, a half going to the even neighbour.
  long p = difference >= 0 ? difference / 2 : -((-difference + 1) / 2);  // the floor
  if (difference % 2 != 0 && p % 2 != 0) ++p;
  if (p < 0) throw RunError(kIllegalFunctionCall);
  const size_t pad = static_cast<size_t>(p);
  std::string centred;
  centred.reserve(text.size() + 2 * pad);
  centred.append(pad, ' ');
  centred.append(text);
  centred.append(pad, ' ');
  return centred;
}

}  // namespace bbs
