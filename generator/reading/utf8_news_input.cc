#include "generator/reading/utf8_news_input.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <utility>

#include "generator/reading/news_text_reader.h"
#include "host/files/side_by_side.h"

namespace bbs {

// What the helper's decoding of one read finds, kept for the reader to tell.
class Utf8NewsInput::Recorder : public Utf8Findings {
 public:
  explicit Recorder(Decoded& decoded) : decoded_(decoded) {}

  void Begin(const char* block) {
    begun_ = block;
    decoded_.segments.emplace_back();
  }
  void End(const char* decoded_end) {
    decoded_.segments.back().bytes.assign(begun_, static_cast<size_t>(decoded_end - begun_));
  }
  void Finish() { decoded_.finished = true; }

  void NoPlace(const char* at, char32_t code_point) override {
    decoded_.segments.back().findings.push_back(
        Finding{static_cast<size_t>(at - begun_), code_point, false, false});
  }
  void Stray(const char* at, bool defined) override {
    decoded_.segments.back().findings.push_back(
        Finding{static_cast<size_t>(at - begun_), 0, true, defined});
  }

 private:
  Decoded& decoded_;
  const char* begun_ = nullptr;
};

Utf8NewsInput::Utf8NewsInput(std::unique_ptr<InputFile> source, NewsWarnings* warnings, bool ahead)
    : source_(std::move(source)),
      block_(new char[kBlockSize]),
      found_(warnings != nullptr ? *warnings : unheard_),
      ahead_(ahead) {}

Utf8NewsInput::~Utf8NewsInput() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (helper_.joinable()) helper_.join();
}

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

template <typename Steps>
size_t Utf8NewsInput::DecodeRead(char* buffer, size_t size, Steps& steps) {
  for (;;) {
    // Fewer bytes than a character may take: they may be the start of one that goes on.
    if (!ended_ && length_ - pos_ < 4) Refill();
    const char* from = block_.get() + pos_;
    steps.Begin(from);
    size_t taken = 0;
    const size_t written = DecodeUtf8(from, length_ - pos_, buffer, size, ended_, &taken, steps);
    pos_ += taken;
    steps.End(from + taken);
    if (written != 0) return written;
    if (ended_ && pos_ == length_) {
      steps.Finish();
      return 0;
    }
  }
}

void Utf8NewsInput::DecodeAhead() {
  for (;;) {
    std::unique_lock lock(mutex_);
    Decoded& decoded = slots_[filling_];
    changed_.wait(lock, [&] { return stopping_ || decoded.state == Decoded::Free; });
    if (stopping_) return;
    lock.unlock();
    decoded.segments.clear();
    decoded.length = decoded.served = 0;
    decoded.finished = false;
    if (!decoded.text) decoded.text.reset(new char[readSize_]);
    Recorder recorder(decoded);
    try {
      decoded.length = DecodeRead(decoded.text.get(), readSize_, recorder);
    } catch (...) {
      decoded.failure = std::current_exception();
    }
    const bool last = decoded.finished || decoded.failure;
    lock.lock();
    decoded.state = Decoded::Ready;
    filling_ = 1 - filling_;
    changed_.notify_all();
    if (last) return;
  }
}

size_t Utf8NewsInput::TakeDecoded(char* buffer, size_t size) {
  std::unique_lock lock(mutex_);
  Decoded& decoded = slots_[taking_];
  changed_.wait(lock, [&] { return decoded.state == Decoded::Ready; });
  lock.unlock();
  if (decoded.served == 0) {
    // What its decoding found, told now, as it was when the reader's read decoded it.
    for (const Segment& segment : decoded.segments) {
      const char* bytes = segment.bytes.data();
      found_.Begin(bytes);
      for (const Finding& finding : segment.findings) {
        if (finding.stray) {
          found_.Stray(bytes + finding.at, finding.defined);
        } else {
          found_.NoPlace(bytes + finding.at, finding.codePoint);
        }
      }
      found_.End(bytes + segment.bytes.size());
    }
    decoded.segments.clear();
    if (decoded.finished) found_.Finish();
  }
  // The end of the text, or the failure the read fell in, stays for every read after it.
  if (decoded.failure) std::rethrow_exception(decoded.failure);
  const size_t n = std::min(size, decoded.length - decoded.served);
  std::memcpy(buffer, decoded.text.get() + decoded.served, n);
  decoded.served += n;
  if (decoded.served == decoded.length && !decoded.finished) {
    lock.lock();
    decoded.state = Decoded::Free;
    taking_ = 1 - taking_;
    changed_.notify_all();
  }
  return n;
}

size_t Utf8NewsInput::Read(char* buffer, size_t size) {
  if (!ahead_ || alone_) return DecodeRead(buffer, size, found_);
  if (!helper_.joinable()) {
    readSize_ = size;
    try {
      helper_ = StartHelperThread([this] { DecodeAhead(); });
    } catch (const std::system_error&) {
      // No thread to be had: decoded here, as without one.
      alone_ = true;
      return DecodeRead(buffer, size, found_);
    }
  }
  return TakeDecoded(buffer, size);
}

}  // namespace bbs
