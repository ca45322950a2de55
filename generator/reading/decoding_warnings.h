// What decoding a UTF-8 news text tells the operator: each character that code page 437 has no
// place for, which the bulletin shows as "?", with its line and column ("NEWS.TXT:3:17: U+2665
// ..."), and once for the whole text how many bytes were not UTF-8 and were read as Windows-1252
// instead, with the line of the first: a paragraph pasted from a Windows program, which the
// bulletin shows as it was meant.
#ifndef GENERATOR_READING_DECODING_WARNINGS_H_
#define GENERATOR_READING_DECODING_WARNINGS_H_

#include <cstdint>

#include "generator/reading/news_utf8.h"
#include "generator/reading/news_warnings.h"
#include "generator/reading/text_position.h"

namespace bbs {

class DecodingWarnings : public Utf8Findings {
 public:
  explicit DecodingWarnings(NewsWarnings& warnings) : warnings_(warnings) {}

  // Around the decoding of each block of the text, in order: where the block begins, and where
  // its decoding stopped (the next block begins with what is left).
  void Begin(const char* block) { walked_ = block; }
  void End(const char* decoded_end);
  // At the end of the text: the warning of the bytes read as Windows-1252, if there were any.
  void Finish();

  void NoPlace(const char* at, char32_t code_point) override;
  void Stray(const char* at, bool defined) override;

 private:
  void WalkTo(const char* at);

  NewsWarnings& warnings_;
  TextPosition position_;
  const char* walked_ = nullptr;  // where position_ stands in the block
  uint64_t stray_ = 0;
  uint64_t undefined_ = 0;  // of the stray bytes, those that stand for no character
  NewsLineNumber firstStrayLine_ = 0;
  bool finished_ = false;
};

}  // namespace bbs

#endif  // GENERATOR_READING_DECODING_WARNINGS_H_
