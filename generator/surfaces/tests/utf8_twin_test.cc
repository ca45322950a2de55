#include "generator/surfaces/utf8_twin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testing/fake_output_file.h"

namespace bbs {
namespace {

// Each byte from 0x80 up becomes its glyph (╔═╗, Ç, ░, ß and the no-break space of code page 437);
// the control bytes, the escape sequences and the classic board's page codes stay as they are.
TEST(Utf8Twin, GivesTheHighBytesAsGlyphsAndEverythingElseAsItIs) {
  FakeFileRecord record;
  Utf8Twin twin(std::make_unique<FakeOutputFile>(record));
  twin.Row(AnsiRowKind::Shown, "");
  twin.Row(AnsiRowKind::PageStart, "\x1B[0;37m \x1B[D\x0C\x02");
  twin.Row(AnsiRowKind::Shown, "\x1B[0;1;34;40m\xC9\xCD\xBB \x80\xB0\xE1\xFF\x01\x1F\x7F~");
  twin.Row(AnsiRowKind::Prompt, "Press [ENTER] to continue: \x03\x01");
  twin.Close();
  EXPECT_EQ(record.bytes,
            "\r\n\x1B[0;37m \x1B[D\x0C\x02\r\n"
            "\x1B[0;1;34;40m\u2554\u2550\u2557 \u00C7\u2591\u00DF\u00A0\x01\x1F\x7F~\r\n"
            "Press [ENTER] to continue: \x03\x01\r\n");
  EXPECT_TRUE(record.closed);
}

// The SAUCE record is no text: it stays as made, and it tells the twin's own size and lines.
TEST(Utf8Twin, EndsWithASauceRecordOfItsOwn) {
  FakeFileRecord record;
  Utf8Twin twin(std::make_unique<FakeOutputFile>(record));
  twin.EndWithSauce(CalendarDate{2026, 6, 21});
  twin.Row(AnsiRowKind::Shown, "\xDB\xDB");  // two bytes that become six
  twin.Row(AnsiRowKind::Shown, "x");
  twin.Close();
  const std::string text = "\u2588\u2588\r\nx\r\n";
  ASSERT_EQ(record.bytes.size(), text.size() + 1 + 128);
  EXPECT_EQ(record.bytes.substr(0, text.size() + 1), text + "\x1A");
  const std::string sauce = record.bytes.substr(text.size() + 1);
  EXPECT_EQ(sauce.substr(0, 7), "SAUCE00");
  EXPECT_EQ(sauce.substr(82, 8), "20260621");
  EXPECT_EQ(static_cast<unsigned char>(sauce[90]), text.size());  // FileSize, little-endian
  EXPECT_EQ(sauce.substr(91, 3), std::string(3, '\0'));
  EXPECT_EQ(static_cast<unsigned char>(sauce[96]), 80);  // TInfo1: the width
  EXPECT_EQ(static_cast<unsigned char>(sauce[98]), 2);   // TInfo2: the lines
}

}  // namespace
}  // namespace bbs
