#include "host/process/standard_error_diagnostics.h"
#include "testing/read_to_end.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

namespace bbs {
namespace {

class StandardErrorDiagnosticsTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(pipe(fds_), 0); }
  void TearDown() override { close(fds_[0]); }
  // Closes the write end first, since the read sees the end of the data only when no writer is
  // left. Call it once, after the last line; TearDown closes only the read end.
  std::string Written() {
    close(fds_[1]);
    return ReadToEnd(fds_[0]);
  }
  int fds_[2] = {-1, -1};
};

TEST_F(StandardErrorDiagnosticsTest, WritesEachLineAtOnceWithTheProgramsName) {
  StandardErrorDiagnostics diagnostics("bravik", fds_[1], false);
  diagnostics.Line("NEWS.TXT:3: title cut");
  diagnostics.Line("second");
  EXPECT_EQ(Written(), "bravik: NEWS.TXT:3: title cut\nbravik: second\n");
}

TEST_F(StandardErrorDiagnosticsTest, ControlBytesAreShownNeverSent) {
  StandardErrorDiagnostics diagnostics("bravik", fds_[1], false);
  // The literal is split after \x9B because a hex escape would take the following 1 as another
  // digit. C2 9B is a C1 control and is shown as hex; C2 A0 lies just past that range and passes,
  // as does the é.
  diagnostics.Line(
      "/srv/\x1B]2;PWN\a\r\n\x7F\xC2\x9B"
      "1m caf\xC3\xA9 \xC2\xA0: gone");
  EXPECT_EQ(
      Written(),
      "bravik: /srv/\\x1B]2;PWN\\x07\\x0D\\x0A\\x7F\\xC2\\x9B1m caf\xC3\xA9 \xC2\xA0: gone\n");
}

// A byte 0x80 to 0x9F that is no part of a UTF-8 sequence is a C1 control to a terminal that
// takes 8-bit controls (0x9B is CSI, 0x9D OSC): shown too. The same bytes inside a valid
// sequence, and bytes that are not UTF-8 but no control either, pass as they are.
TEST_F(StandardErrorDiagnosticsTest, LoneC1ControlsAreShownNeverSent) {
  StandardErrorDiagnostics diagnostics("bravik", fds_[1], false);
  diagnostics.Line(
      "/srv/\x9B"
      "2J \x9D"
      "0;x\x9C \xE2\x82\xAC \xE2\x82 \xC3\x9B\xFF\xA9 \xF0\x9F\x98\x80\x80");
  EXPECT_EQ(Written(),
            "bravik: /srv/\\x9B2J \\x9D0;x\\x9C \xE2\x82\xAC \xE2\\x82 \xC3\x9B\xFF\xA9 "
            "\xF0\x9F\x98\x80\\x80\n");
}

// The characters that turn the rest of a line round (U+202E RIGHT-TO-LEFT OVERRIDE and the other
// marks, embeddings and isolates of bidirectional text), the separators a mail reader breaks a
// line at, and the invisible ones (zero width, the byte-order mark, soft hyphen, tags) are
// shown byte by byte too; letters of any script, a non-breaking space and emoji pass.
TEST_F(StandardErrorDiagnosticsTest, CharactersThatSteerTheLineAreShownNeverSent) {
  StandardErrorDiagnostics diagnostics("bravik", fds_[1], false);
  diagnostics.Line(
      "U+202E \"\xE2\x80\xAE\" exe.txt\xE2\x80\xAC \xE2\x81\xA6x\xE2\x81\xA9 \xE2\x80\xA8 "
      "\xE2\x80\xA9\xE2\x80\x8E\xE2\x80\x8F\xD8\x9C\xE2\x80\xAA\xE2\x80\x8B\xEF\xBB\xBF"
      "\xC2\xAD\xF3\xA0\x80\x81 \xD7\x90\xD8\xB9 \xC2\xA0 \xE2\x80\x90 \xF0\x9F\x98\x80");
  EXPECT_EQ(Written(),
            "bravik: U+202E \"\\xE2\\x80\\xAE\" exe.txt\\xE2\\x80\\xAC "
            "\\xE2\\x81\\xA6x\\xE2\\x81\\xA9 \\xE2\\x80\\xA8 "
            "\\xE2\\x80\\xA9\\xE2\\x80\\x8E\\xE2\\x80\\x8F\\xD8\\x9C\\xE2\\x80\\xAA"
            "\\xE2\\x80\\x8B\\xEF\\xBB\\xBF\\xC2\\xAD\\xF3\\xA0\\x80\\x81 "
            "\xD7\x90\xD8\xB9 \xC2\xA0 \xE2\x80\x90 \xF0\x9F\x98\x80\n");
}

TEST_F(StandardErrorDiagnosticsTest, HeldLinesWaitForFlushAndTheSurplusIsCounted) {
  {
    StandardErrorDiagnostics diagnostics("bravset", fds_[1], true);
    for (size_t i = 0; i < StandardErrorDiagnostics::kHeldLines + 2; ++i) {
      diagnostics.Line("line " + std::to_string(i));
    }
    diagnostics.Flush();
    diagnostics.Line("after");  // once flushed, lines go out at once
  }
  const std::string text = Written();
  EXPECT_TRUE(text.starts_with("bravset: line 0\nbravset: line 1\n"));
  EXPECT_NE(text.find("bravset: line 999\nbravset: 2 more lines like these not shown\n"
                      "bravset: after\n"),
            std::string::npos);
  EXPECT_EQ(text.find("line 1000\n"), std::string::npos);
}

}  // namespace
}  // namespace bbs
