#include "generator/output/sauce_record.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace bbs {
namespace {

constexpr unsigned char kCharacterData = 1;
constexpr unsigned char kAnsiFile = 1;
constexpr unsigned char kAsciiFile = 0;
constexpr uint64_t kColumns = 80;

// A text field: the text, then blanks to its width.
void AppendPadded(std::string& record, std::string_view text, size_t width, char pad) {
  record.append(text.substr(0, width));
  record.append(width - std::min(width, text.size()), pad);
}

// A number in little-endian order, in bytes bytes.
void AppendNumber(std::string& record, uint64_t value, size_t bytes) {
  const uint64_t largest = (uint64_t{1} << (8 * bytes)) - 1;
  value = std::min(value, largest);
  for (size_t i = 0; i < bytes; ++i) {
    record.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  }
}

std::string DateField(CalendarDate date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d%02d%02d", date.year % 10000, date.month, date.day);
  return text;
}

}  // namespace

std::string SauceRecord(SauceFileType type, uint64_t size, uint64_t lines, CalendarDate date) {
  std::string record;
  record.reserve(kSauceRecordSize);
  record.append("SAUCE00");
  AppendPadded(record, "News", 35, ' ');  // title
  AppendPadded(record, "", 20, ' ');      // author
  AppendPadded(record, "", 20, ' ');      // group
  record.append(DateField(date));
  AppendNumber(record, size, 4);
  record.push_back(static_cast<char>(kCharacterData));
  record.push_back(static_cast<char>(type == SauceFileType::Ansi ? kAnsiFile : kAsciiFile));
  AppendNumber(record, kColumns, 2);  // TInfo1: the width
  AppendNumber(record, lines, 2);     // TInfo2: the height
  AppendNumber(record, 0, 2);         // TInfo3
  AppendNumber(record, 0, 2);         // TInfo4
  record.push_back('\0');             // no comment lines
  // Flags 0: blinking, not bright backgrounds; no letter spacing or aspect ratio asked for.
  record.push_back('\0');
  AppendPadded(record, "IBM VGA", 22, '\0');  // the font
  return record;
}

}  // namespace bbs
