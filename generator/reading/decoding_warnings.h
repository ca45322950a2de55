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

  // The same for findings whose places were found where the text was decoded (FindingPlaces),
  // told in the order of the text: placed is false for one that no warning can name.
  void NoPlaceAt(bool placed, int64_t line, int64_t column, char32_t code_point);
  void StrayAt(bool placed, int64_t line, bool defined);

 private:
  void WalkTo(const char* at);
  void TellNoPlace(int64_t line, int64_t column, char32_t code_point);

  NewsWarnings& warnings_;
  TextPosition position_;
  const char* walked_ = nullptr;  // where position_ stands in the block
  uint64_t stray_ = 0;
  uint64_t undefined_ = 0;  // of the stray bytes, those that stand for no character
  NewsLineNumber firstStrayLine_ = 0;
  bool finished_ = false;
};

// Where the findings of a decoding stand in the text, found as it is decoded, block after block
// (Begin and End as for DecodingWarnings): for a decoding ahead of the reader, whose findings
// DecodingWarnings tells later without the bytes. Only the places a warning may name are found:
// those of the first kShownWarnings characters without a place (a later one is never told, as
// the first ones took every shown warning or fewer are shown than there were before it), and
// that of the first stray byte. Once both are known the text is gone through no more.
class FindingPlaces {
 public:
  void Begin(const char* block) { walked_ = block; }
  void End(const char* decoded_end);
  // The line and column of a character without a place at at; false when no warning names it.
  bool NoPlace(const char* at, int64_t* line, int64_t* column);
  // The line of a stray byte at at; false when it is not the first.
  bool Stray(const char* at, int64_t* line);

 private:
  bool Placing() const { return noPlaces_ < NewsWarnings::kShownWarnings || !strayPlaced_; }
  void PassTo(const char* at);

  TextPosition position_;
  const char* walked_ = nullptr;
  size_t noPlaces_ = 0;
  bool strayPlaced_ = false;
};

}  // namespace bbs

#endif  // GENERATOR_READING_DECODING_WARNINGS_H_
