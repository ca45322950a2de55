#include "host/process/standard_output.h"

#include <gtest/gtest.h>

namespace bbs {
namespace {

// What lies below 0x80 passes as it is; the upper half becomes its glyphs in UTF-8, or "?" in
// another character set: no byte from 0x80 up (¢ ¥ are 0x9B 0x9D, CSI and OSC to a terminal that
// takes 8-bit controls).
TEST(StandardOutputTest, TheUpperHalfBecomesUtf8OnlyForAUtf8Locale) {
  const std::string cp437 = "\x1B[0;1;34m\xC9\xCD\xBB caf\x82 \x9B\x9D\r\n\x1B[0m";
  EXPECT_EQ(OutputBytes(cp437, true), "\x1B[0;1;34m╔═╗ café ¢¥\r\n\x1B[0m");
  EXPECT_EQ(OutputBytes(cp437, false), "\x1B[0;1;34m??? caf? ??\r\n\x1B[0m");
}

}  // namespace
}  // namespace bbs
