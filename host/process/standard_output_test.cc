#include "host/process/standard_output.h"

#include <gtest/gtest.h>

namespace bbs {
namespace {

// Control bytes and escape sequences pass as they are; the upper half becomes its glyphs in
// UTF-8, or stays the CP437 bytes.
TEST(StandardOutputTest, TheUpperHalfBecomesUtf8OnlyForAUtf8Locale) {
  const std::string cp437 = "\x1B[0;1;34m\xC9\xCD\xBB caf\x82\r\n\x1B[0m";
  EXPECT_EQ(OutputBytes(cp437, true), "\x1B[0;1;34m╔═╗ café\r\n\x1B[0m");
  EXPECT_EQ(OutputBytes(cp437, false), cp437);
}

}  // namespace
}  // namespace bbs
