// The bulletin from any news text: every layout, with and without the printer echo, under any
// configuration values, written into memory.
//
// Input: byte 1 chooses the layout ("1" to "5" under the classic board; any other byte counts
// modulo 5, and a fifth of it, modulo the number of boards, chooses the board), byte 2 the
// printer echo (its lowest bit), the character set of the text (the next two bits: 1 CP437,
// 2 UTF-8, otherwise judged from the text) and the size of the pieces the text is read in (the
// rest), then nine configuration values each ended by a line feed, then the bytes of NEWS.TXT.
//
// What must hold for every input: no crash and no error at all (memory cannot fail, and every
// layout cuts its texts before centring them, so CenterPad never meets a text too long); the
// plain file and the printer hold no control byte that the text did not bring except the
// bulletin's own (CR LF, the form feed and 0x02 of the file header, 0x03 0x01 of the prompt);
// every line of the text that is no separator gives at least one plain row, and no line gives
// more than a page's worth of rows (a text with directive lines, which the seeds and the
// dictionary bring in, gives at least its one item and at most a wrapped line's rows a line);
// the portable scanners give the very same bulletin as the vector ones. The life spans are
// judged on 2026-06-15.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "common/news_config.h"
#include "generator/layouts/layouts.h"
#include "generator/layouts/output_mode.h"
#include "generator/output/board_profile.h"
#include "generator/output/output_set.h"
#include "generator/reading/news_text_charset.h"
#include "generator/reading/news_text_reader.h"
#include "generator/reading/scanner_choice.h"
#include "host/process/calendar_date.h"
#include "host/run_error.h"
#include "testing/fake_output_file.h"
#include "testing/memory_input_file.h"
#include "testing/memory_printer.h"

namespace bbs {
namespace {

[[noreturn]] void Fail(const char* what, long detail = 0) {
  std::fprintf(stderr, "news_bulletin_fuzzer: %s (%ld)\n", what, detail);
  std::abort();
}

// Takes bytes up to the next line feed (consumed, not kept), or the rest.
std::string_view TakeValue(std::string_view& input) {
  const size_t end = input.find('\n');
  std::string_view value = input.substr(0, end);
  input.remove_prefix(end == std::string_view::npos ? input.size() : end + 1);
  return value;
}

// The text as the reader sees it: everything before the first 0x1A.
std::string_view ReadablePart(std::string_view text) { return text.substr(0, text.find('\x1A')); }

struct LineCounts {
  long lines = 0;
  long separatorLike = 0;  // lines that are exactly a separator (some may be read as titles)
  long directiveLike = 0;  // lines that start "^@" (some may be read as titles)
};

// Counts lines by the reader's rule: CR LF, a lone LF and a lone CR each end one.
LineCounts CountLines(std::string_view text) {
  LineCounts counts;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    ++counts.lines;
    if (line == "\\***\\" || line == "/***/") ++counts.separatorLike;
    if (line.starts_with("^@")) ++counts.directiveLike;
    start = end;
    if (start < text.size()) {
      if (text[start] == '\r' && start + 1 < text.size() && text[start + 1] == '\n') ++start;
      ++start;
    }
  }
  return counts;
}

long CountRows(std::string_view output) {
  long rows = 0;
  for (size_t at = output.find("\r\n"); at != std::string_view::npos;
       at = output.find("\r\n", at + 2)) {
    ++rows;
  }
  return rows;
}

// Control bytes the generator itself writes into the plain targets.
bool IsBulletinControl(unsigned char b) {
  return b == '\r' || b == '\n' || b == 0x0C || b == 0x02 || b == 0x03 || b == 0x01;
}

void CheckNoForeignControls(std::string_view target, std::string_view text, const char* name) {
  bool in_text[256] = {};
  for (unsigned char b : text) in_text[b] = true;
  for (unsigned char b : target) {
    if ((b < 0x20 || b == 0x7F) && !IsBulletinControl(b) && !in_text[b]) Fail(name, b);
  }
}

// The bulletin of the text in the layout, into the records; false when the text has no first
// title line (the driver then opens no bulletin file).
bool MakeBulletin(const std::string& text, size_t piece, NewsCharset charset,
                  const NewsConfig& config, int mode_number, const BoardProfile& board,
                  bool printer_echo, FakeFileRecord& ansi, FakeFileRecord& plain,
                  MemoryPrinter& printer) {
  // Decoding changes no line end, 0x1A or control byte, so the text's own counts hold.
  NewsTextReader reader(OpenNewsText(std::make_unique<MemoryInputFile>(text, piece), charset));
  // The day the life spans ("^@FROM", "^@UNTIL") of the seeds are written around.
  reader.SetRunDate(CalendarDate{2026, 6, 15});
  reader.SetBoardCodes(BoardCodes(board.codes));
  if (reader.AtEnd()) return false;
  try {
    const TitleLine first = reader.ReadTitleLine();
    OutputSet output(std::make_unique<FakeOutputFile>(ansi),
                     std::make_unique<FakeOutputFile>(plain), printer_echo ? &printer : nullptr,
                     config, board);
    LayoutFor(static_cast<OutputMode>(mode_number - 1))(config, reader, first, output);
    output.Close();
  } catch (const RunError& error) {
    if (error.code() == ErrorCode::IllegalFunctionCall)
      Fail("CenterPad met a text too long", mode_number);
    Fail("the layout raised an error", ErrorNumber(error.code()));
  }
  if (!reader.AtEnd()) Fail("the layout ended before the text did", mode_number);
  if (!ansi.closed || !plain.closed) Fail("a bulletin file was left open", mode_number);
  return true;
}

}  // namespace
}  // namespace bbs

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace bbs;
  if (size < 2) return 0;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const unsigned char mode_byte = static_cast<unsigned char>(input[0]);
  const int mode_number =
      mode_byte >= '1' && mode_byte <= '5' ? mode_byte - '0' : mode_byte % 5 + 1;
  const BoardProfile& board = mode_byte >= '1' && mode_byte <= '5'
                                  ? ClassicBoard()
                                  : BoardProfileAt((mode_byte / 5) % BoardProfileCount());
  const unsigned char echo_byte = static_cast<unsigned char>(input[1]);
  const bool printer_echo = (echo_byte & 1) != 0;
  const int charset_bits = (echo_byte >> 1) & 3;
  const NewsCharset charset = charset_bits == 1   ? NewsCharset::Cp437
                              : charset_bits == 2 ? NewsCharset::Utf8
                                                  : NewsCharset::Auto;
  const size_t piece = 1 + (echo_byte >> 3);
  input.remove_prefix(2);

  NewsConfig config = DefaultNewsConfig();
  for (std::string& value : config.values) {
    if (input.empty()) break;
    value = std::string(TakeValue(input));
  }
  const std::string text(input);

  FakeFileRecord ansi, plain;
  MemoryPrinter printer;
  if (!MakeBulletin(text, piece, charset, config, mode_number, board, printer_echo, ansi, plain,
                    printer)) {
    return 0;
  }
  // The portable scanners, which processors without SSE2 run, give the same bulletin.
  FakeFileRecord portable_ansi, portable_plain;
  MemoryPrinter portable_printer;
  VectorScanners::Use(false);
  MakeBulletin(text, piece, charset, config, mode_number, board, printer_echo, portable_ansi,
               portable_plain, portable_printer);
  VectorScanners::Use(true);
  if (portable_ansi.bytes != ansi.bytes || portable_plain.bytes != plain.bytes ||
      portable_printer.printed != printer.printed) {
    Fail("the portable scanners gave another bulletin", mode_number);
  }

  const std::string_view read = ReadablePart(text);
  CheckNoForeignControls(plain.bytes, read, "a control byte in NEWS.ASC that the text lacks");
  CheckNoForeignControls(printer.printed, read,
                         "a control byte on the printer that the text lacks");
  if (!printer_echo && !printer.printed.empty()) Fail("the printer got bytes without /P");

  const LineCounts lines = CountLines(read);
  const long rows = CountRows(plain.bytes);
  // Every line is read once, as a title, a body line or a separator; titles and body lines each
  // give at least one row. A file header, a heading, a prompt and a page break together stay
  // well below 20 rows, so 20 a line and 20 for the opening and the close is a generous bound.
  // Directive lines give none, and an item they leave out gives nothing at all, but the
  // bulletin always holds an item ("No news today" when none shows). A wrapped line of at most
  // 4000 characters gives fewer than 121 rows (two rows take at least 67 of its characters).
  const bool directives = lines.directiveLike > 0;
  const long lower = directives ? 1 : lines.lines - lines.separatorLike;
  const long upper = (directives ? 20 + 121 : 20) * (lines.lines + 1);
  if (rows < lower) Fail("fewer plain rows than lines read", rows);
  if (rows > upper) Fail("more plain rows than the lines can give", rows);
  if (CountRows(ansi.bytes) < lower) Fail("fewer ANSI rows than lines read", mode_number);
  return 0;
}
