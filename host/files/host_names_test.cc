#include "host/files/host_names.h"

#include <gtest/gtest.h>

namespace bbs {
namespace {

TEST(HostNamesTest, Code437AndUtf8BothWays) {
  EXPECT_EQ(HostNameFromDos("C:\\CAF\x90\\R\x82SUM\x82"), "C:\\CAFÉ\\RéSUMé");
  // The bytes below 0x80 stay themselves, control bytes included, not their screen glyphs.
  EXPECT_EQ(HostNameFromDos(std::string("a\x01~\x7F", 4)), std::string("a\x01~\x7F", 4));
  EXPECT_EQ(DosNameFromHost("/srv/café"), "/srv/caf\x82");
  // No CP437 form, or not UTF-8 at all: "?" for each character or stray byte.
  EXPECT_EQ(DosNameFromHost("/srv/日本"), "/srv/??");
  EXPECT_EQ(DosNameFromHost("\xE9t\xE9"), "?t?");
  EXPECT_EQ(DosNameFromHost("\xC0\xAF\xED\xA0\x80"), "?????");  // overlong, surrogate
}

TEST(HostNamesTest, CaseIsIgnoredForTheLettersCodePage437HasInBothCases) {
  const struct {
    const char* a;
    const char* b;
    bool same;
  } kCases[] = {
      {"NEWS.TXT", "news.txt", true},
      {"ÇÉÄÅÆÖÜÑ", "çéäåæöüñ", true},
      {"Café", "CAFÉ", true},
      {"à", "À", false},  // À is not in CP437
      {"σ", "Σ", false},  // the Greek of CP437 is mathematics there
      {"ß", "SS", false},
      {"\xE9", "\xC9", false},  // Latin-1 bytes are not letters
      {"\xE9", "\xE9", true},
      {"café", "cafe", false},
      {"news", "news.", false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(HostNamesMatchIgnoringCase(c.a, c.b), c.same) << c.a << " " << c.b;
    EXPECT_EQ(HostNamesMatchIgnoringCase(c.b, c.a), c.same) << c.b << " " << c.a;
  }
}

}  // namespace
}  // namespace bbs
