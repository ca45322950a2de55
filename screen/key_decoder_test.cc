/*
 * Feeds scripted bytes to a KeyDecoder and compares the keys that come out. The table cases give
 * all their bytes at once and poll until nothing is left, which covers the decoding itself. The
 * pause tests put a lull between bytes or poll step by step, because there the result depends on
 * when a byte arrives and on what the decoder has read ahead.
 */
#include "screen/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/scripted_console.h"

namespace bbs {
namespace {

// Built from a character list because a plain literal starting with code 0 would give an empty
// string. Scan('H') and Scan(72) are the same key, cursor up.
std::string Scan(int code) { return std::string{'\0', static_cast<char>(code)}; }

// Every key the bytes give, in order, until the script runs out.
std::vector<std::string> KeysOf(ScriptedConsole& console) {
  KeyDecoder keys(console);
  std::vector<std::string> out;
  // Poll skips dropped sequences by itself, so an empty key means that no more input was waiting,
  // not that one sequence gave nothing.
  for (std::string key = keys.Poll(); !key.empty(); key = keys.Poll()) out.push_back(key);
  // Guards against stopping early: an empty key from a mere lull would leave later keys unread.
  EXPECT_TRUE(keys.Ended());
  return out;
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. Bytes that contain a NUL need the string constructor with a length, or they end at
// the NUL.
struct KeyCase {
  const char* name;
  std::string bytes;
  std::vector<std::string> keys;
};

class KeyDecoderTest : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyDecoderTest, DecodesBytesIntoPcKeys) {
  ScriptedConsole console(GetParam().bytes);
  EXPECT_EQ(KeysOf(console), GetParam().keys);
}

// In ESC [ 3 ; 5 ~ the number ends at the semicolon, so 3 gives Delete, scan code 83. In E2 95 x
// E2 the first byte wants two more; x does not fit, so E2 stands as a CP437 byte, and 95 and x are
// given back and decoded afresh. Literals are split where a letter such as b would otherwise be
// read as another hex digit of the escape before it.
const KeyCase kCases[] = {
    {"PlainCharacters", "aZ 9", {"a", "Z", " ", "9"}},
    {"EnterFromCrOrLf", "\r\n\n\r", {"\r", "\r", "\r"}},
    {"CrLfPairsAreOneEnterEach", "Y\r\nN\r\n", {"Y", "\r", "N", "\r"}},
    {"LfCrIsTwoEnters", "\n\r", {"\r", "\r"}},
    {"BackspaceFrom127Or8", std::string("\x7f\x08", 2), {"\b", "\b"}},
    {"TabAndOtherControlBytes", "\t\x1a\x03", {"\t", "\x1a", "\x03"}},
    {"NulAloneIsNoKey", std::string("a\0b", 3), {"a", "b"}},
    {"LoneEscAtEndOfInput", "\x1b", {"\x1b"}},
    {"EscBeforeALetterIsTwoKeys", "\x1bx", {"\x1b", "x"}},
    {"TwoEscs", "\x1b\x1b", {"\x1b", "\x1b"}},
    {"CursorKeysCsi", "\x1b[A\x1b[B\x1b[D\x1b[C", {Scan('H'), Scan('P'), Scan('K'), Scan('M')}},
    {"CursorKeysSs3", "\x1bOA\x1bOB\x1bOD\x1bOC", {Scan('H'), Scan('P'), Scan('K'), Scan('M')}},
    {"CursorKeyWithModifier", "\x1b[1;5A\x1bO5D", {Scan('H'), Scan('K')}},
    {"HomeInEveryForm", "\x1b[H\x1bOH\x1b[1~\x1b[7~", {Scan(71), Scan(71), Scan(71), Scan(71)}},
    {"EndInEveryForm", "\x1b[F\x1bOF\x1b[4~\x1b[8~", {Scan(79), Scan(79), Scan(79), Scan(79)}},
    {"EditingKeys",
     "\x1b[5~\x1b[6~\x1b[2~\x1b[3~\x1b[3;5~",
     {Scan(73), Scan(81), Scan(82), Scan(83), Scan(83)}},
    {"F1ToF4Ss3AndCsi",
     "\x1bOP\x1bOQ\x1bOR\x1bOS\x1b[1;2P",
     {Scan(59), Scan(60), Scan(61), Scan(62), Scan(59)}},
    {"F1ToF10Tilde",
     "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~",
     {Scan(59), Scan(60), Scan(61), Scan(62), Scan(63), Scan(64), Scan(65), Scan(66), Scan(67),
      Scan(68)}},
    {"LinuxConsoleF1ToF5", "\x1b[[A\x1b[[E", {Scan(59), Scan(63)}},
    {"UnknownSequencesDroppedWhole",
     "\x1b[24~a\x1b[Zb\x1bOxc\x1b[?1;2cd\x1b[200~e",
     {"a", "b", "c", "d", "e"}},
    {"CutOffSequenceDroppedAndBreakingByteKept", "\x1b[1\r\x1bO", {"\r"}},
    {"Utf8WithCp437Glyph",
     "\xc3\xa9\xe2\x95\x94\xe2\x96\xa0\xc2\xa0",
     {"\x82", "\xc9", "\xfe", "\xff"}},
    {"Utf8GlyphsOfTheControlRange", "\xe2\x98\xba\xe2\x96\xac", {"\x01", "\x16"}},
    {"Utf8WithoutGlyphDropped",
     "a\xe2\x82\xac"
     "b\xf0\x9f\x98\x80"
     "c",
     {"a", "b", "c"}},
    {"InvalidUtf8BytesAreCp437",
     "\xe9t\x82\xff\xc0\xaf",
     {"\xe9", "t", "\x82", "\xff", "\xc0", "\xaf"}},
    {"CutOffUtf8KeepsItsBytes", "\xe2\x95x\xe2", {"\xe2", "\x95", "x", "\xe2"}},
    {"OverlongAndSurrogateFormsAreCp437",
     "\xe0\x80\xaf\xed\xa0\x80",
     {"\xe0", "\x80", "\xaf", "\xed", "\xa0", "\x80"}},
};

INSTANTIATE_TEST_SUITE_P(Keys, KeyDecoderTest, testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(KeyDecoderPauseTest, EscFollowedByBracketAfterAPauseIsEscAndBracket) {
  ScriptedConsole console("\x1b");
  // The lull falls into the short wait after Esc. That wait times out, so Esc stands alone and the
  // bracket that comes later opens no sequence.
  console.TypeLull();
  console.Type("[A");
  KeyDecoder keys(console);
  EXPECT_EQ(keys.Poll(), "\x1b");
  EXPECT_EQ(keys.Poll(), "[");
  EXPECT_EQ(keys.Poll(), "A");
}

TEST(KeyDecoderPauseTest, PollWithoutInputReturnsAtOnceAndInputLater) {
  ScriptedConsole console;
  console.TypeLull();
  console.Type("q");
  KeyDecoder keys(console);
  EXPECT_EQ(keys.Poll(), "");
  // The empty poll came from the lull; the q is still to come, so the input has not ended.
  EXPECT_FALSE(keys.Ended());
  EXPECT_EQ(keys.Poll(), "q");
  EXPECT_EQ(keys.Poll(), "");
  EXPECT_TRUE(keys.Ended());
}

TEST(KeyDecoderPauseTest, ReadAheadByteIsPendingUntilDecoded) {
  ScriptedConsole console("\x1bz");
  KeyDecoder keys(console);
  // To tell a lone Esc from a sequence the decoder has to read the z too, and gives it back. While
  // it is pending, Ended is false even though the console has nothing more.
  EXPECT_EQ(keys.Poll(), "\x1b");
  EXPECT_TRUE(keys.HasPending());
  EXPECT_FALSE(keys.Ended());
  EXPECT_EQ(keys.Poll(), "z");
  EXPECT_FALSE(keys.HasPending());
}

}  // namespace
}  // namespace bbs
