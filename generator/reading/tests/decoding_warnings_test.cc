#include "generator/reading/decoding_warnings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "generator/reading/news_text_charset.h"
#include "generator/reading/tests/each_scanner.h"
#include "generator/reading/text_position.h"
#include "host/process/program_context.h"
#include "testing/captured_diagnostics.h"
#include "testing/map_environment.h"
#include "testing/memory_input_file.h"

namespace bbs {
namespace {

// The warnings of a text read as UTF-8, its pieces of the size given, the reader taking read
// bytes at a time.
std::vector<std::string> Told(const std::string& bytes, size_t piece, size_t read = 64 * 1024) {
  MapEnvironment environment;
  CapturedDiagnostics said;
  const ProgramContext context(environment, {}, &said);
  NewsWarnings warnings(context);
  auto file =
      OpenNewsText(std::make_unique<MemoryInputFile>(bytes, piece), NewsCharset::Utf8, &warnings);
  std::vector<char> block(read);
  while (file->Read(block.data(), block.size()) != 0) {
  }
  return said.lines;
}

std::string NoPlace(const std::string& where, const std::string& code_point,
                    const std::string& character) {
  return "NEWS.TXT:" + where + ": " + code_point + " \"" + character +
         "\" has no place in code page 437 and shows as \"?\"";
}

// Line and column count as an editor shows them: lines end at CR LF, LF and CR; each character
// is a column, a tab reaches the next multiple of 8, a stray byte is a character of its own.
TEST(DecodingWarnings, NameTheLineAndColumnOfEachCharacterWithoutAPlace) {
  const std::string text =
      "Title\r\n"
      "b\tc\xE2\x99\xA5\n"        // ♥ after a tab: column 10
      "\xC3\xA9\xE2\x82\xAC x\r"  // € after é: column 2
      "\xF0\x9F\x98\x80\r\n"      // a four-byte character at the start of line 4
      "\r\n\n"                    // two empty lines
      "\x93Gr\xFC\xDF"
      "e\x94 \x80\n"                 // pasted, with a Windows euro sign at column 9
      "\xE2\x80\xA6\t\xE2\x98\xBA";  // after an ellipsis and a tab: column 9
  const std::vector<std::string> expected = {
      NoPlace("2:10", "U+2665", "\xE2\x99\xA5"),
      NoPlace("3:2", "U+20AC", "\xE2\x82\xAC"),
      NoPlace("4:1", "U+1F600", "\xF0\x9F\x98\x80"),
      NoPlace("7:9", "U+20AC", "\xE2\x82\xAC"),
      NoPlace("8:9", "U+263A", "\xE2\x98\xBA"),
      "NEWS.TXT:7: 5 bytes are not UTF-8 (the first on this line) and are read as Windows-1252",
  };
  ForEachScanner([&] {
    for (size_t piece : {size_t{1}, size_t{2}, size_t{3}, size_t{7}, MemoryInputFile::kWhole}) {
      EXPECT_EQ(Told(text, piece), expected) << "pieces of " << piece;
    }
    // A reader taking little at a time: the block is decoded in many steps.
    EXPECT_EQ(Told(text, MemoryInputFile::kWhole, 4), expected);
  });
}

// Lines of a large text, counted many bytes at once: a character without a place far into it,
// after blocks without any line end, and after long runs of line ends of every kind.
TEST(DecodingWarnings, LinesOfALargeTextCountedManyBytesAtOnce) {
  std::string text(100000, 'a');  // one line over two blocks
  text += "\n";
  for (int i = 0; i < 9000; ++i) text += "\r\n";
  text += std::string(20000, '\n') + std::string(20000, '\r') + "ab\xE2\x99\xA5";
  // 1 + 9000 + 20000 + 20000 line ends before the last line.
  const std::vector<std::string> expected = {NoPlace("49002:3", "U+2665", "\xE2\x99\xA5")};
  ForEachScanner([&] {
    for (size_t piece : {size_t{4093}, MemoryInputFile::kWhole}) {
      EXPECT_EQ(Told(text, piece), expected) << "pieces of " << piece;
    }
  });
}

TEST(DecodingWarnings, CountLineEndsAsTheReaderEndsLines) {
  // Each CR, and each LF that follows no CR, the byte before the text included.
  std::string text;
  uint32_t state = 27;
  for (int i = 0; i < 5000; ++i) {
    state = state * 1103515245u + 12345u;
    const char pick[] = {'\r', '\n', 'a', '\xC3', '\t', '\r', '\n', ' '};
    text += pick[(state >> 16) % 8];
  }
  ForEachScanner([&] {
    for (size_t start = 0; start < 40; ++start) {
      for (bool after_cr : {false, true}) {
        uint64_t expected = 0;
        bool cr = after_cr;
        for (size_t i = start; i < text.size(); ++i) {
          expected += text[i] == '\r' || (text[i] == '\n' && !cr);
          cr = text[i] == '\r';
        }
        ASSERT_EQ(CountLineEnds(text.data() + start, text.data() + text.size(), after_cr), expected)
            << "from " << start << ", after a CR " << after_cr;
      }
    }
  });
}

// Characters without a place are told within the limit of shown warnings, and counted beyond
// it; the one warning of the bytes read as Windows-1252 comes at the end of the text, told even
// then.
TEST(DecodingWarnings, ToldWithinTheLimitOfShownWarnings) {
  std::string text = "\x93";
  for (size_t i = 0; i < NewsWarnings::kShownWarnings + 20; ++i) text += "\xE2\x99\xA5\n";
  MapEnvironment environment;
  CapturedDiagnostics said;
  const ProgramContext context(environment, {}, &said);
  NewsWarnings warnings(context);
  auto file = OpenNewsText(std::make_unique<MemoryInputFile>(text), NewsCharset::Auto, &warnings);
  char block[4096];
  while (file->Read(block, sizeof block) != 0) {
  }
  ASSERT_EQ(said.lines.size(), NewsWarnings::kShownWarnings + 2);
  EXPECT_EQ(said.lines.front(), NoPlace("1:2", "U+2665", "\xE2\x99\xA5"));
  EXPECT_EQ(said.lines[NewsWarnings::kShownWarnings],
            "more than 100 warnings; the rest are not shown");
  EXPECT_EQ(said.lines.back(),
            "NEWS.TXT:1: 1 byte is not UTF-8 (the first on this line) and is read as Windows-1252");
  EXPECT_EQ(warnings.count(), NewsWarnings::kShownWarnings + 21);
}

}  // namespace
}  // namespace bbs
