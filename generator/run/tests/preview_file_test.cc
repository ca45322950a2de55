#include "generator/run/preview_file.h"

#include <gtest/gtest.h>

#include <string>

#include "testing/captured_output.h"

namespace bbs {
namespace {

// What the preview hands the terminal of bytes written in one piece, or in pieces of size.
std::string Previewed(const std::string& bytes, size_t piece = std::string::npos) {
  CapturedOutput terminal;
  PreviewFile preview(terminal);
  for (size_t i = 0; i < bytes.size(); i += piece) preview.Write(bytes.substr(i, piece));
  preview.Close();
  return terminal.text;
}

// The sequences the layouts write pass as they are; every other control byte and sequence, and
// an escape that begins none, reaches the terminal as text, whatever the write it comes in.
TEST(PreviewFile, PassesOnlyWhatTheLayoutsWrite) {
  const struct {
    const char* what;
    std::string bulletin;
    std::string shown;
  } cases[] = {
      {"colours, cursor moves, line ends",
       "\x1B[0;1;34mA\x1B[3CB\x1B[DC\x1B[m\x1B[C\x1B[71C\r\n\x1B[0;37m \x1B[D",
       "\x1B[0;1;34mA\x1B[3CB\x1B[DC\x1B[m\x1B[C\x1B[71C\r\n\x1B[0;37m \x1B[D"},
      {"window title", "a\x1B]0;PWN\x07z", "a\\x1B]0;PWN\\x07z"},
      {"clipboard write", "\x1B]52;c;aGVsbG8=\x1B\\", "\\x1B]52;c;aGVsbG8=\\x1B\\"},
      {"screen clear and home", "\x1B[2J\x1B[H\x1B[1;1H", "\\x1B[2J\\x1B[H\\x1B[1;1H"},
      {"alternate screen, hidden cursor", "\x1B[?1049h\x1B[?25l", "\\x1B[?1049h\\x1B[?25l"},
      {"colours a layout never writes", "\x1B[38:5:1m\x1B[ m", "\\x1B[38:5:1m\\x1B[ m"},
      {"a cursor move with two numbers", "\x1B[5;2C\x1B[2A", "\\x1B[5;2C\\x1B[2A"},
      {"a colour value of BRAVIK.CFG that clears", "\x1B[2J\x1B[0;40m", "\\x1B[2J\x1B[0;40m"},
      {"escapes that begin no control sequence",
       "\x1B"
       "7\x1BP1\x1B\x1B[m",
       "\\x1B7\\x1BP1\\x1B\x1B[m"},
      {"a sequence broken off", "\x1B[12\r\n\x1B[1\x9Bm", "\\x1B[12\r\n\\x1B[1\x9Bm"},
      {"control bytes", std::string("\x01\x02\x03\x07\x08\x09\x0C\x0E\x1A\x7F\x00", 11),
       "\\x01\\x02\\x03\\x07\\x08\\x09\\x0C\\x0E\\x1A\\x7F\\x00"},
      {"CP437 letters are the output's matter", "caf\x82 \x9B\x9D", "caf\x82 \x9B\x9D"},
      {"unfinished at the end", "x\x1B[0;1", "x\\x1B[0;1"},
      {"an escape at the end", "x\x1B", "x\\x1B"},
      {"longer than any a layout writes", "\x1B[" + std::string(600, '1') + "m",
       "\\x1B[" + std::string(600, '1') + "m"},
  };
  for (const auto& c : cases) {
    for (size_t piece : {size_t{1}, size_t{2}, size_t{3}, std::string::npos}) {
      EXPECT_EQ(Previewed(c.bulletin, piece), c.shown) << c.what << ", pieces of " << piece;
    }
  }
}

}  // namespace
}  // namespace bbs
