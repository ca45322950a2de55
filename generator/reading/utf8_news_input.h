// A UTF-8 news text as the reader gets it: decoded into CP437 while it is read (news_utf8.h),
// what it cannot show as written told to the warnings (decoding_warnings.h).
//
// A byte 0x1A ends the text as the end of the file does: nothing after it is read or decoded,
// so nothing there draws a warning.
#ifndef GENERATOR_READING_UTF8_NEWS_INPUT_H_
#define GENERATOR_READING_UTF8_NEWS_INPUT_H_

#include <cstddef>
#include <memory>

#include "generator/reading/decoding_warnings.h"
#include "generator/reading/news_warnings.h"
#include "host/files/file_system.h"

namespace bbs {

class Utf8NewsInput : public InputFile {
 public:
  // source gives the text past its byte-order mark; warnings, when given, must outlive the
  // input.
  Utf8NewsInput(std::unique_ptr<InputFile> source, NewsWarnings* warnings);

  // Reads ask for at least 4 bytes, room for any one character.
  size_t Read(char* buffer, size_t size) override;

 private:
  // Reads on behind what is left of the block.
  void Refill();

  static constexpr size_t kBlockSize = 64 * 1024;

  std::unique_ptr<InputFile> source_;
  std::unique_ptr<char[]> block_;  // the UTF-8 bytes read and not yet decoded
  size_t pos_ = 0;
  size_t length_ = 0;
  bool ended_ = false;  // by the end of the file or a 0x1A
  NewsWarnings unheard_;
  DecodingWarnings found_;
};

}  // namespace bbs

#endif  // GENERATOR_READING_UTF8_NEWS_INPUT_H_
