#include "generator/reading/news_text_limit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "generator/reading/news_text_charset.h"
#include "host/run_error.h"
#include "testing/long_input_file.h"
#include "testing/memory_input_file.h"

namespace bbs {
namespace {

// Reads the whole file in blocks of 64 KiB; the error it raises, if any.
std::optional<RunError> ErrorReading(InputFile& file) {
  char block[64 * 1024];
  try {
    while (file.Read(block, sizeof block) != 0) {
    }
  } catch (const RunError& error) {
    return error;
  }
  return std::nullopt;
}

void ExpectStop(const RunError& error, const std::string& limit) {
  EXPECT_EQ(error.code(), ErrorCode::DiskFull);
  EXPECT_EQ(error.file(), "NEWS.TXT");
  EXPECT_EQ(error.cause().subject, "/srv/news/NEWS.TXT");
  EXPECT_EQ(error.Reason(), "larger than " + limit + ", the most a news text may hold");
}

// A file says its size: one larger than the limit stops at once, before a byte of it is read;
// one of just the limit is read whole, the first pass of the character sets included.
TEST(NewsTextLimit, AFileLargerThanTheLimitStopsBeforeItIsRead) {
  try {
    LimitNewsText(std::make_unique<MemoryInputFile>(std::string(1001, 'a')), "/srv/news/NEWS.TXT",
                  1000);
    ADD_FAILURE() << "a file of 1001 bytes passed a limit of 1000";
  } catch (const RunError& error) {
    ExpectStop(error, "1000 bytes");
  }
  const std::string text = "caf\xC3\xA9\r\n" + std::string(994, 'a');
  auto file = OpenNewsText(
      LimitNewsText(std::make_unique<MemoryInputFile>(text), "/srv/news/NEWS.TXT", text.size()),
      NewsCharset::Auto);
  EXPECT_FALSE(ErrorReading(*file));
}

// A pipe has no size: it is stopped at the read that passes the limit, however long it goes on.
TEST(NewsTextLimit, APipeIsStoppedWhenItPassesTheLimit) {
  auto endless = std::make_unique<LongInputFile>("News\r", LongInputFile::kEndless, '\r');
  const LongInputFile& fed = *endless;
  auto file = LimitNewsText(std::move(endless), "/srv/news/NEWS.TXT", 1 << 20);
  const auto error = ErrorReading(*file);
  ASSERT_TRUE(error);
  ExpectStop(*error, "1 MiB");
  EXPECT_LE(fed.consumed(), (1u << 20) + 64 * 1024);

  auto exact = LimitNewsText(std::make_unique<LongInputFile>("", 1 << 20, 'a'),
                             "/srv/news/NEWS.TXT", 1 << 20);
  EXPECT_FALSE(ErrorReading(*exact));
}

TEST(NewsTextLimit, TheLimitInWords) {
  EXPECT_EQ(SizeInWords(kNewsTextLimit), "1 GiB");
  EXPECT_EQ(SizeInWords(64 << 20), "64 MiB");
  EXPECT_EQ(SizeInWords(1000), "1000 bytes");
  EXPECT_EQ(SizeInWords(1), "1 byte");
}

}  // namespace
}  // namespace bbs
