// The SAUCE record that ends a bulletin file when the sysop asks for one (--sauce).
//
// Viewers and some boards read it for the width and the height of a screen and its font: 128
// bytes after the end-of-file byte 0x1A, version "00", "News" as the title, author and group
// blank, no comment lines.
#ifndef GENERATOR_OUTPUT_SAUCE_RECORD_H_
#define GENERATOR_OUTPUT_SAUCE_RECORD_H_

#include <cstdint>
#include <string>

#include "host/process/calendar_date.h"

namespace bbs {

enum class SauceFileType { Ansi, Ascii };

inline constexpr size_t kSauceRecordSize = 128;
// Where the record's date (CCYYMMDD) lies in it: the one field that says only when the file was
// made (OutputFile::MarkStamp).
inline constexpr size_t kSauceDateOffset = 82;
inline constexpr size_t kSauceDateSize = 8;

// The record of a file of size bytes in lines lines ending in CR LF, made on date, without the
// 0x1A before it. A size or a count beyond its field is the field's largest value.
std::string SauceRecord(SauceFileType type, uint64_t size, uint64_t lines, CalendarDate date);

}  // namespace bbs

#endif  // GENERATOR_OUTPUT_SAUCE_RECORD_H_
