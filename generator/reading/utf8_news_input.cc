#include "generator/reading/utf8_news_input.h"

#include <cstring>
#include <utility>

#include "generator/reading/news_text_reader.h"

namespace bbs {

Utf8NewsInput::Utf8NewsInput(std::unique_ptr<InputFile> source, NewsWarnings* warnings)
    : source_(std::move(source)),
      block_(new char[kBlockSize]),
      found_(warnings != nullptr ? *warnings : unheard_) {}

void Utf8NewsInput::Refill() {
  const size_t left = length_ - pos_;
  std::memmove(block_.get(), block_.get() + pos_, left);
  pos_ = 0;
  length_ = left;
  const size_t got = source_->Read(block_.get() + left, kBlockSize - left);
  if (got == 0) {
    ended_ = true;
    return;
  }
  const void* end_of_text = std::memchr(block_.get() + left, kEndOfText, got);
  if (end_of_text == nullptr) {
    length_ += got;
    return;
  }
  length_ = static_cast<size_t>(static_cast<const char*>(end_of_text) - block_.get()) + 1;
  ended_ = true;
}

size_t Utf8NewsInput::Read(char* buffer, size_t size) {
  for (;;) {
    // Fewer bytes than a character may take: they may be the start of one that goes on.
    if (!ended_ && length_ - pos_ < 4) Refill();
    const char* from = block_.get() + pos_;
    found_.Begin(from);
    size_t taken = 0;
    const size_t written = DecodeUtf8(from, length_ - pos_, buffer, size, ended_, &taken, found_);
    pos_ += taken;
    found_.End(from + taken);
    if (written != 0) return written;
    if (ended_ && pos_ == length_) {
      found_.Finish();
      return 0;
    }
  }
}

}  // namespace bbs
