// The UTF-8 twin of NEWS.ANS, for the callers whose terminals take UTF-8 (SSH, web terminals):
// the very rows of NEWS.ANS, each byte from 0x80 up as its code page 437 glyph in UTF-8, the
// control bytes, escape sequences and the board's page codes as they are.
#ifndef GENERATOR_SURFACES_UTF8_TWIN_H_
#define GENERATOR_SURFACES_UTF8_TWIN_H_

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "generator/output/ansi_rows.h"
#include "generator/surfaces/surface_file.h"
#include "host/process/calendar_date.h"

namespace bbs {

// Appends text with each byte from 0x80 up as its glyph in UTF-8, every other byte as it is.
void AppendHighBytesAsUtf8(std::string_view cp437, std::string& out);

class Utf8Twin final : public AnsiRowListener {
 public:
  explicit Utf8Twin(std::unique_ptr<OutputFile> file) : file_(std::move(file)) {}

  void Row(AnsiRowKind kind, std::string_view row) override;
  // Ends the twin with 0x1A and a SAUCE record at Close, as NEWS.ANS: the record counts the
  // twin's own bytes and is no text, so it stays as it is made.
  void EndWithSauce(CalendarDate date) { sauceDate_ = date; }
  // Closes the file; raises RunError on failure.
  void Close();
  OutputFile& file() { return file_.file(); }

 private:
  SurfaceFile file_;
  std::string row_;
  uint64_t lines_ = 0;
  std::optional<CalendarDate> sauceDate_;
};

}  // namespace bbs

#endif  // GENERATOR_SURFACES_UTF8_TWIN_H_
