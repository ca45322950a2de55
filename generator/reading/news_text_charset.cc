#include "generator/reading/news_text_charset.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "generator/reading/news_utf8.h"
#include "generator/reading/utf8_news_input.h"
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
// multi-byte sequences outnumber its stray bytes: a UTF-8 text with a paragraph pasted from a
// Windows program. A CP437 text pairs up as UTF-8 only by accident, far less often than not.
bool MostlyUtf8(const Utf8Tally& tally) { return tally.multibyte() > tally.invalid(); }

// The text as read from its start: the sample read first, then the rest of the file.
class SampledInput : public InputFile {
 public:
  SampledInput(std::unique_ptr<InputFile> file, std::unique_ptr<char[]> sample, size_t start,
               size_t length)
      : file_(std::move(file)),
        sample_(start < length ? std::move(sample) : nullptr),
        samplePos_(start),
        sampleLength_(length) {}

  size_t Read(char* buffer, size_t size) override {
    if (samplePos_ < sampleLength_) {
      const size_t n = std::min(size, sampleLength_ - samplePos_);
      std::memcpy(buffer, sample_.get() + samplePos_, n);
      samplePos_ += n;
      if (samplePos_ == sampleLength_) sample_.reset();
      return n;
    }
    return file_->Read(buffer, size);
  }

 private:
  std::unique_ptr<InputFile> file_;
  std::unique_ptr<char[]> sample_;
  size_t samplePos_;
  size_t sampleLength_;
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
  bool regular = false;  // a file that can be read twice, whose reads never wait on anyone
  bool utf8 = charset == NewsCharset::Utf8 || marked;
  if (!utf8) {
    bool multibyte = false;
    size_t cut_off = 0;
    if (ended) {
      // The sample is the whole file.
      const bool valid = CheckUtf8(sample.get(), length, &multibyte, &cut_off);
      utf8 = valid && cut_off == 0 && multibyte;
      if (!utf8 && (!valid || cut_off != 0)) {
        utf8 = MostlyUtf8(TallyOf(sample.get(), length, true));
      }
    } else if (file->Rewind()) {
      bool invalid = false;
      utf8 = WholeFileIsUtf8(*file, sample.get(), &invalid);
      if (!file->Rewind()) throw RunError(ErrorCode::DeviceIoError);
      if (!utf8 && invalid) {
        utf8 = MostlyUtf8(TallyWholeFile(*file, sample.get()));
        if (!file->Rewind()) throw RunError(ErrorCode::DeviceIoError);
      }
      if (!utf8) return file;  // read byte for byte, straight from the file
      length = 0;              // read again from the file
      regular = true;
    } else {
      // A sequence cut off at the end of the sample may well go on in the file.
      const bool valid = CheckUtf8(sample.get(), length, &multibyte, &cut_off);
      utf8 = valid && multibyte;
      if (!valid) utf8 = MostlyUtf8(TallyOf(sample.get(), length, false));
    }
  }
  const size_t start = utf8 && marked ? kByteOrderMark.size() : 0;
  auto text = std::make_unique<SampledInput>(std::move(file), std::move(sample), start, length);
  if (!utf8) return text;
  return std::make_unique<Utf8NewsInput>(std::move(text), warnings, regular);
}

}  // namespace bbs
