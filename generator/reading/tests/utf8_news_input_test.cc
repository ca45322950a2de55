// The decoding of a UTF-8 text ahead of its reader, on a helper thread, against the decoding in
// the reader's own reads: the same text, the same warnings, told at the same reads.
#include "generator/reading/utf8_news_input.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/process/program_context.h"
#include "host/run_error.h"
#include "testing/captured_diagnostics.h"
#include "testing/map_environment.h"
#include "testing/memory_input_file.h"

namespace bbs {
namespace {

// A text of many blocks: lines of ASCII with characters code page 437 has no place for, bytes
// outside UTF-8 (the ellipsis of Windows-1252 among them, which grows to three) from the line
// given on, sequences that the blocks of 64 KiB cut, and a 0x1A with bytes after it that nobody
// reads.
std::string ManyBlocks(int strays_from = 0) {
  std::string text;
  for (int line = 0; text.size() < 5 * 64 * 1024; ++line) {
    text += "line " + std::to_string(line) + " caf\xC3\xA9 ";
    if (line % 7 == 0) text += "\xE2\x99\xA5 ";  // U+2665: no place
    if (line % 11 == 0 && line >= strays_from) text += "stray \x85 \xFF ";
    if (line % 13 == 0) text += "\xE2\x80\xA6 ";  // the ellipsis
    text += std::string(static_cast<size_t>(line % 50), 'x') + "\r\n";
    // A three-byte sequence across the end of a block.
    if (text.size() % (64 * 1024) > 64 * 1024 - 60) text += "\xE2\x95\x90";
  }
  return text + "\x1A\xE2\x99\xA5 after the end";
}

// A source that fails at its read number failAt.
class FailingInput : public MemoryInputFile {
 public:
  FailingInput(std::string text, size_t piece, int fail_at)
      : MemoryInputFile(std::move(text), piece), failAt_(fail_at) {}
  size_t Read(char* buffer, size_t size) override {
    if (++count_ == failAt_) throw RunError(ErrorCode::DeviceIoError);
    return MemoryInputFile::Read(buffer, size);
  }

 private:
  int failAt_;
  int count_ = 0;
};

// Each read the reader made: what it got, and how many warnings had been told by its end.
struct Reads {
  std::vector<std::string> texts;
  std::vector<size_t> told;
  std::vector<std::string> warnings;
  std::optional<ErrorCode> failure;
  bool operator==(const Reads&) const = default;
};

Reads ReadAll(std::unique_ptr<InputFile> source, bool ahead, size_t read_size) {
  MapEnvironment environment;
  CapturedDiagnostics said;
  const ProgramContext context(environment, {}, &said);
  NewsWarnings warnings(context);
  Reads reads;
  {
    Utf8NewsInput input(std::move(source), &warnings, ahead);
    std::vector<char> block(read_size);
    try {
      for (size_t n; (n = input.Read(block.data(), block.size())) != 0;) {
        reads.texts.emplace_back(block.data(), n);
        reads.told.push_back(said.lines.size());
      }
    } catch (const RunError& error) {
      reads.failure = error.code();
    }
  }
  reads.warnings = said.lines;
  return reads;
}

// The second text's first stray byte comes long after the characters without a place have
// taken every shown warning: its line is still named.
TEST(Utf8NewsInputTest, AheadGivesTheSameReadsAndTellsTheSameWarningsAtTheSameReads) {
  for (const std::string& text : {ManyBlocks(), ManyBlocks(3000)}) {
    for (size_t piece : {MemoryInputFile::kWhole, size_t{1000}, size_t{65533}}) {
      for (size_t read_size : {size_t{64 * 1024}, size_t{1000}}) {
        SCOPED_TRACE(std::to_string(text.size()) + " " + std::to_string(piece) + " " +
                     std::to_string(read_size));
        const Reads alone =
            ReadAll(std::make_unique<MemoryInputFile>(text, piece), false, read_size);
        ASSERT_GT(alone.texts.size(), 4u);
        ASSERT_GT(alone.warnings.size(), 10u);
        EXPECT_TRUE(ReadAll(std::make_unique<MemoryInputFile>(text, piece), true, read_size) ==
                    alone);
      }
    }
  }
}

// A failure of the source is raised by the read it fell in, after what the reads before gave
// and told; a helper that is stopped before the end ends with the input.
TEST(Utf8NewsInputTest, AFailureAheadIsRaisedByTheReadItFellIn) {
  const std::string text = ManyBlocks();
  for (int fail_at : {1, 2, 4}) {
    SCOPED_TRACE(fail_at);
    const Reads alone =
        ReadAll(std::make_unique<FailingInput>(text, 30000, fail_at), false, 64 * 1024);
    ASSERT_EQ(alone.failure, ErrorCode::DeviceIoError);
    EXPECT_TRUE(ReadAll(std::make_unique<FailingInput>(text, 30000, fail_at), true, 64 * 1024) ==
                alone);
  }
  {
    Utf8NewsInput input(std::make_unique<MemoryInputFile>(text), nullptr, true);
    std::vector<char> block(64 * 1024);
    EXPECT_GT(input.Read(block.data(), block.size()), 0u);
  }
}

}  // namespace
}  // namespace bbs
