/*
 * Turns the findings of a decoding into warnings, by one of two routes. NoPlace and Stray work out
 * a finding's place from the block's bytes; or FindingPlaces does so during decoding, and
 * NoPlaceAt and StrayAt tell it later without them. Both routes share the counters that Finish
 * sums up in one warning. Places are reached by moving forward from walked_, so findings must come
 * in text order, between Begin and End of their block.
 */
#include "generator/reading/decoding_warnings.h"

#include <cstdio>
#include <string>

#include "text/cp437.h"

namespace bbs {
namespace {

// "U+2665", at least four hexadecimal digits.
std::string CodePointName(char32_t code_point) {
  // "U+", at most eight digits and the closing zero take 11 bytes.
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(code_point));
  return name;
}

}  // namespace

void DecodingWarnings::WalkTo(const char* at) {
  position_.Walk(walked_, at);
  walked_ = at;
}

void DecodingWarnings::End(const char* decoded_end) {
  position_.Pass(walked_, decoded_end);
  walked_ = decoded_end;
}

void DecodingWarnings::TellNoPlace(int64_t line, int64_t column, char32_t code_point) {
  std::string what = CodePointName(code_point) + " \"";
  AppendUtf8(code_point, what);
  what += "\" has no place in code page 437 and shows as \"?\"";
  warnings_.AtColumn(line, column, what);
}

void DecodingWarnings::NoPlace(const char* at, char32_t code_point) {
  // A warning that would not be told is only counted, which spares the walk; walked_ stays behind,
  // and the next walk or End covers the stretch.
  if (!warnings_.NextIsTold()) return warnings_.Untold();
  WalkTo(at);
  TellNoPlace(position_.line(), position_.column(), code_point);
}

void DecodingWarnings::Stray(const char* at, bool defined) {
  // Only the first stray byte needs a line, as the summary names no other.
  if (stray_++ == 0) {
    WalkTo(at);
    firstStrayLine_ = position_.line();
  }
  if (!defined) ++undefined_;
}

void DecodingWarnings::NoPlaceAt(bool placed, int64_t line, int64_t column, char32_t code_point) {
  if (!warnings_.NextIsTold() || !placed) return warnings_.Untold();
  TellNoPlace(line, column, code_point);
}

void DecodingWarnings::StrayAt(bool placed, int64_t line, bool defined) {
  if (stray_++ == 0 && placed) firstStrayLine_ = line;
  if (!defined) ++undefined_;
}

void FindingPlaces::PassTo(const char* at) {
  position_.Pass(walked_, at);
  walked_ = at;
}

void FindingPlaces::End(const char* decoded_end) {
  // With nothing left to place, position_ is never read again and may fall behind.
  if (Placing()) position_.Pass(walked_, decoded_end);
  walked_ = decoded_end;
}

bool FindingPlaces::NoPlace(const char* at, int64_t* line, int64_t* column) {
  if (noPlaces_ == NewsWarnings::kShownWarnings) return false;
  ++noPlaces_;
  PassTo(at);
  *line = position_.line();
  *column = position_.column();
  return true;
}

bool FindingPlaces::Stray(const char* at, int64_t* line) {
  if (strayPlaced_) return false;
  strayPlaced_ = true;
  PassTo(at);
  *line = position_.line();
  return true;
}

void DecodingWarnings::Finish() {
  // A call that finds no stray bytes leaves finished_ unset; after the summary is told, further
  // calls do nothing.
  if (finished_ || stray_ == 0) return;
  finished_ = true;
  std::string what = std::to_string(stray_) +
                     (stray_ == 1 ? " byte is not UTF-8 (the first on this line) and is read"
                                  : " bytes are not UTF-8 (the first on this line) and are read") +
                     " as Windows-1252";
  // undefined_ counts a part of stray_: 3 stray bytes with 1 undefined give "3 bytes are not UTF-8
  // ..." followed by "; 1 of them stands for ...".
  if (undefined_ == 1) {
    what += "; 1 of them stands for no character there and shows as \"?\"";
  } else if (undefined_ != 0) {
    what += "; " + std::to_string(undefined_) +
            " of them stand for no character there and show as \"?\"";
  }
  warnings_.SummaryAtLine(firstStrayLine_, what);
}

}  // namespace bbs
