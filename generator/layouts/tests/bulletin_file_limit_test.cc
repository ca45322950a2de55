// A bulletin file that would pass its limit stops the run as a full disk does, before the write
// that would take it past: a writer of NEWS.TXT cannot fill the disk through the bulletin (each
// lone CR of a text is a whole framed row).
#include "generator/output/bulletin_file_limit.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/news_config.h"
#include "generator/layouts/layouts.h"
#include "generator/output/output_set.h"
#include "generator/reading/news_text_reader.h"
#include "host/run_error.h"
#include "testing/fake_output_file.h"
#include "testing/memory_input_file.h"

namespace bbs {
namespace {

TEST(BulletinFileLimit, TheWriteThatWouldPassTheLimitStopsAndWritesNothing) {
  FakeFileRecord record;
  auto file = LimitBulletinFile(std::make_unique<FakeOutputFile>(record), "NEWS.ANS",
                                "/srv/news/NEWS.ANS", 10);
  file->Write("12345");
  file->Write("67890");  // just the limit
  try {
    file->Write("x");
    ADD_FAILURE() << "a write past the limit went through";
  } catch (const RunError& error) {
    EXPECT_EQ(error.code(), ErrorCode::DiskFull);
    EXPECT_EQ(error.file(), "NEWS.ANS");
    EXPECT_EQ(error.cause().subject, "/srv/news/NEWS.ANS");
    EXPECT_EQ(error.Reason(), "would pass 10 bytes, the most a bulletin file may hold");
  }
  EXPECT_EQ(record.bytes, "1234567890");
  file->Close();
  EXPECT_TRUE(record.closed);
}

// 20,000 lone CRs are as many empty body lines: in every layout a bulletin far larger than the
// text, stopped when its file would pass 1 MiB.
TEST(BulletinFileLimit, ATextOfLoneCrsStopsEveryLayout) {
  const std::string text = "News\r" + std::string(20000, '\r');
  for (OutputMode mode : {OutputMode::ContinuousForm, OutputMode::StandardForm,
                          OutputMode::FullScreen, OutputMode::Windowed, OutputMode::Shadowed}) {
    FakeFileRecord ansi, plain;
    const NewsConfig config = DefaultNewsConfig();
    OutputSet output(LimitBulletinFile(std::make_unique<FakeOutputFile>(ansi), "NEWS.ANS",
                                       "/srv/news/NEWS.ANS", 1 << 20),
                     LimitBulletinFile(std::make_unique<FakeOutputFile>(plain), "NEWS.ASC",
                                       "/srv/news/NEWS.ASC", 1 << 20),
                     nullptr, config);
    NewsTextReader reader(std::make_unique<MemoryInputFile>(text));
    try {
      const TitleLine first = reader.ReadTitleLine();
      LayoutFor(mode)(config, reader, first, output);
      output.Close();
      ADD_FAILURE() << "layout " << static_cast<int>(mode) << " wrote " << ansi.bytes.size()
                    << " bytes";
    } catch (const RunError& error) {
      EXPECT_EQ(error.code(), ErrorCode::DiskFull);
      EXPECT_EQ(error.file(), "NEWS.ANS");
    }
    EXPECT_LE(ansi.bytes.size(), size_t{1} << 20);
  }
}

}  // namespace
}  // namespace bbs
