#include "generator/reading/news_text_charset.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "generator/reading/news_utf8.h"
#include "host/run_error.h"
#include "text/dos_text.h"

namespace bbs {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Reads until size bytes are in or the file has ended; a pipe may hand out less at a time.
size_t ReadUpTo(InputFile& file, char* buffer, size_t size, bool* ended) {
  size_t got = 0;
  *ended = false;
  while (got < size) {
    const size_t n = file.Read(buffer + got, size - got);
    if (n == 0) {
      *ended = true;
      break;
    }
    got += n;
  }
  return got;
}

// Reads the whole file from its start and tells whether it is UTF-8 with a multi-byte character;
// *invalid tells a byte outside valid UTF-8 from a text without any multi-byte character. Stops
// at the first byte outside UTF-8.
bool WholeFileIsUtf8(InputFile& file, char* block, bool* invalid) {
  Utf8Validator validator;
  for (;;) {
    const size_t n = file.Read(block, kCharsetSample);
    if (n == 0) {
      const bool utf8 = validator.Finish();
      *invalid = validator.sawInvalid();
      return utf8;
    }
    if (!validator.Take(block, n)) {
      *invalid = true;
      return false;
    }
  }
}

// Counts a whole file from its start.
Utf8Tally TallyWholeFile(InputFile& file, char* block) {
  Utf8Tally tally;
  for (size_t n; (n = file.Read(block, kCharsetSample)) != 0;) tally.Take(block, n);
  tally.Finish();
  return tally;
}

Utf8Tally TallyOf(const char* text, size_t size, bool whole) {
  Utf8Tally tally;
  tally.Take(text, size);
  if (whole) tally.Finish();
  return tally;
}

// A text that is not valid UTF-8 as a whole is read as UTF-8 all the same when its valid
// multi-byte sequences outnumber its stray bytes: a UTF-8 text with a Latin-1 letter pasted in.
// A CP437 text pairs up as UTF-8 only by accident, far less often than not.
bool MostlyUtf8(const Utf8Tally& tally, NewsWarnings* warnings) {
  if (tally.multibyte() <= tally.invalid()) return false;
  if (warnings != nullptr) {
    const uint64_t n = tally.invalid();
    warnings->AtLine(tally.firstInvalidLine(),
                     "read as UTF-8, but " + std::to_string(n) +
                         (n == 1 ? " byte is" : " bytes are") +
                         " not UTF-8 (the first on this line) and show as \"?\"");
  }
  return true;
}

// The text as the reader gets it: the sample read first, then the rest of the file, decoded
// from UTF-8 when the text is UTF-8.
class NewsTextInput : public InputFile {
 public:
  NewsTextInput(std::unique_ptr<InputFile> file, std::unique_ptr<char[]> sample, size_t start,
                size_t length, bool utf8)
      : file_(std::move(file)),
        sample_(start < length ? std::move(sample) : nullptr),
        samplePos_(start),
        sampleLength_(length),
        utf8_(utf8) {}

  // Reads ask for at least 4 bytes, room for a cut-off sequence and one more byte.
  size_t Read(char* buffer, size_t size) override {
    if (!utf8_) return Pull(buffer, size);
    if (!raw_) raw_ = std::make_unique<char[]>(kCharsetSample);
    const size_t room = std::min(size, kCharsetSample);
    for (;;) {
      std::memcpy(raw_.get(), carried_, carriedLength_);
      const size_t held = carriedLength_;
      const size_t got = Pull(raw_.get() + held, room - held);
      const bool last = got == 0;
      size_t cut_off = 0;
      const size_t length = DecodeUtf8(raw_.get(), held + got, buffer, last, &cut_off);
      std::memcpy(carried_, raw_.get() + held + got - cut_off, cut_off);
      carriedLength_ = cut_off;
      // A block of nothing but the start of a sequence gives no character yet.
      if (length != 0 || last) return length;
    }
  }

 private:
  size_t Pull(char* buffer, size_t size) {
    if (samplePos_ < sampleLength_) {
      const size_t n = std::min(size, sampleLength_ - samplePos_);
      std::memcpy(buffer, sample_.get() + samplePos_, n);
      samplePos_ += n;
      if (samplePos_ == sampleLength_) sample_.reset();
      return n;
    }
    return file_->Read(buffer, size);
  }

  std::unique_ptr<InputFile> file_;
  std::unique_ptr<char[]> sample_;
  size_t samplePos_;
  size_t sampleLength_;
  bool utf8_;
  std::unique_ptr<char[]> raw_;  // the UTF-8 bytes of one read
  char carried_[4] = {};
  size_t carriedLength_ = 0;
};

}  // namespace

NewsCharset NewsCharsetFrom(std::string_view setting) {
  const std::string upper = DosUpperCase(setting);
  if (upper == "CP437") return NewsCharset::Cp437;
  if (upper == "UTF-8") return NewsCharset::Utf8;
  return NewsCharset::Auto;
}

std::unique_ptr<InputFile> OpenNewsText(std::unique_ptr<InputFile> file, NewsCharset charset,
                                        NewsWarnings* warnings) {
  if (charset == NewsCharset::Cp437) return file;
  auto sample = std::make_unique<char[]>(kCharsetSample);
  bool ended = false;
  size_t length = ReadUpTo(*file, sample.get(), kCharsetSample, &ended);
  const bool marked = std::string_view(sample.get(), length).starts_with(kByteOrderMark);
  bool utf8 = charset == NewsCharset::Utf8 || marked;
  if (!utf8) {
    bool multibyte = false;
    size_t cut_off = 0;
    if (ended) {
      // The sample is the whole file.
      const bool valid = CheckUtf8(sample.get(), length, &multibyte, &cut_off);
      utf8 = valid && cut_off == 0 && multibyte;
      if (!utf8 && (!valid || cut_off != 0)) {
        utf8 = MostlyUtf8(TallyOf(sample.get(), length, true), warnings);
      }
    } else if (file->Rewind()) {
      bool invalid = false;
      utf8 = WholeFileIsUtf8(*file, sample.get(), &invalid);
      if (!file->Rewind()) throw RunError(ErrorCode::DeviceIoError);
      if (!utf8 && invalid) {
        utf8 = MostlyUtf8(TallyWholeFile(*file, sample.get()), warnings);
        if (!file->Rewind()) throw RunError(ErrorCode::DeviceIoError);
      }
      if (!utf8) return file;  // read byte for byte, straight from the file
      length = 0;              // read again from the file
    } else {
      // A sequence cut off at the end of the sample may well go on in the file.
      const bool valid = CheckUtf8(sample.get(), length, &multibyte, &cut_off);
      utf8 = valid && multibyte;
      if (!valid) utf8 = MostlyUtf8(TallyOf(sample.get(), length, false), warnings);
    }
  }
  const size_t start = utf8 && marked ? kByteOrderMark.size() : 0;
  return std::make_unique<NewsTextInput>(std::move(file), std::move(sample), start, length, utf8);
}

}  // namespace bbs
