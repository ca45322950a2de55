/*
 * Turns UTF-8 bytes from the source into CP437 text in the caller's buffer. DecodeRead does the
 * work in both modes: called by Read itself, or by DecodeAhead on a helper thread that fills a
 * ring of slots which TakeDecoded empties. In the second mode a Recorder keeps the findings in the
 * slot until the reader's thread passes them on. The mutex guards the slots' states and the
 * counters, while a slot's contents belong to the helper until it is Ready and to the reader from
 * then on.
 */
#include "generator/reading/utf8_news_input.h"

#include <algorithm>
#include <cstring>
#include <system_error>
#include <utility>

#include "generator/reading/news_text_reader.h"
#include "host/files/side_by_side.h"

namespace bbs {

// What the helper's decoding of one read finds, kept for the reader to tell, with the places a
// warning may name.
class Utf8NewsInput::Recorder : public Utf8Findings {
 public:
  Recorder(Decoded& decoded, FindingPlaces& places) : decoded_(decoded), places_(places) {}

  void Begin(const char* block) { places_.Begin(block); }
  void End(const char* decoded_end) { places_.End(decoded_end); }
  void Finish() { decoded_.finished = true; }

  void NoPlace(const char* at, char32_t code_point) override {
    Finding finding{code_point, false, false, false, 0, 0};
    finding.placed = places_.NoPlace(at, &finding.line, &finding.column);
    decoded_.findings.push_back(finding);
  }
  void Stray(const char* at, bool defined) override {
    Finding finding{0, true, defined, false, 0, 0};
    finding.placed = places_.Stray(at, &finding.line);
    decoded_.findings.push_back(finding);
  }

 private:
  Decoded& decoded_;
  FindingPlaces& places_;
};

// unheard_ is declared before found_, so it is already built when it stands in for missing
// warnings.
Utf8NewsInput::Utf8NewsInput(std::unique_ptr<InputFile> source, NewsWarnings* warnings, bool ahead)
    : source_(std::move(source)),
      block_(new char[kBlockSize]),
      found_(warnings != nullptr ? *warnings : unheard_),
      ahead_(ahead) {}

Utf8NewsInput::~Utf8NewsInput() {
  {
    // Set under the lock, so that the helper cannot miss it between testing its condition and
    // going to sleep, which would leave join waiting forever.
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
  // At most 3 bytes are left over here, so at least 65533 are asked for and a 0 can only mean the
  // end of the source.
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
  // The 0x1A itself stays as the block's last byte and goes on to the decoder.
  length_ = static_cast<size_t>(static_cast<const char*>(end_of_text) - block_.get()) + 1;
  ended_ = true;
}

template <typename Steps>
size_t Utf8NewsInput::DecodeRead(char* buffer, size_t size, Steps& steps) {
  // Goes round again when nothing was written but text remains, since returning 0 would tell the
  // reader that the text is over.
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
    if (free_ == 0) {
      helperWaits_ = true;
      changed_.wait(lock, [&] { return stopping_ || free_ >= kRefillAt; });
      helperWaits_ = false;
    }
    if (stopping_) return;
    // Claimed before decoding, while state stays Free until the text is complete, so the reader
    // keeps waiting for this slot.
    --free_;
    Decoded& decoded = slots_[filling_];
    lock.unlock();
    decoded.findings.clear();
    decoded.length = decoded.served = 0;
    decoded.finished = false;
    if (!decoded.text) decoded.text.reset(new char[readSize_]);
    Recorder recorder(decoded, places_);
    try {
      decoded.length = DecodeRead(decoded.text.get(), readSize_, recorder);
    } catch (...) {
      // An exception leaving the thread's function would end the program. length is still 0 here.
      decoded.failure = std::current_exception();
    }
    const bool last = decoded.finished || decoded.failure;
    lock.lock();
    decoded.state = Decoded::Ready;
    filling_ = (filling_ + 1) % kSlots;
    if (readerWaits_) changed_.notify_all();
    if (last) return;
  }
}

size_t Utf8NewsInput::TakeDecoded(char* buffer, size_t size) {
  std::unique_lock lock(mutex_);
  Decoded& decoded = slots_[taking_];
  if (decoded.state != Decoded::Ready) {
    readerWaits_ = true;
    changed_.wait(lock, [&] { return decoded.state == Decoded::Ready; });
    readerWaits_ = false;
  }
  lock.unlock();
  // True at the first read from a slot; later, smaller reads of the same slot tell nothing twice.
  if (decoded.served == 0) {
    // What its decoding found, told now, as it was when the reader's read decoded it.
    for (const Finding& finding : decoded.findings) {
      if (finding.stray) {
        found_.StrayAt(finding.placed, finding.line, finding.defined);
      } else {
        found_.NoPlaceAt(finding.placed, finding.line, finding.column, finding.codePoint);
      }
    }
    decoded.findings.clear();
    if (decoded.finished) found_.Finish();
  }
  // The end of the text, or the failure the read fell in, stays for every read after it.
  if (decoded.failure) std::rethrow_exception(decoded.failure);
  const size_t n = std::min(size, decoded.length - decoded.served);
  std::memcpy(buffer, decoded.text.get() + decoded.served, n);
  decoded.served += n;
  // A finished slot has length 0 and is kept, so each later read returns 0 from it.
  if (decoded.served == decoded.length && !decoded.finished) {
    lock.lock();
    decoded.state = Decoded::Free;
    taking_ = (taking_ + 1) % kSlots;
    ++free_;
    if (helperWaits_ && free_ >= kRefillAt) changed_.notify_all();
  }
  return n;
}

size_t Utf8NewsInput::Read(char* buffer, size_t size) {
  if (!ahead_ || alone_) return DecodeRead(buffer, size, found_);
  if (!helper_.joinable()) {
    // Must be set before the thread starts, as the helper sizes its buffers by it.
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
