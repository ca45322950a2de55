// Files that would pass the run's limit together stop the run as a full disk does, before the
// write that would take them past: a writer of NEWS.TXT cannot fill the disk through the bulletin
// and what is made beside it (each lone CR of a text is a whole framed row of each).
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

// The files of a run share one budget: the write that would take them together past it stops,
// though each file alone stays well inside.
TEST(BulletinFileLimit, TheWriteThatWouldPassTheRunsLimitStopsAndWritesNothing) {
  FakeFileRecord ansi, page;
  const auto budget = std::make_shared<WriteBudget>(10);
  auto ansi_file = LimitBulletinFile(std::make_unique<FakeOutputFile>(ansi), "NEWS.ANS",
                                     "/srv/news/NEWS.ANS", budget);
  auto page_file = LimitBulletinFile(std::make_unique<FakeOutputFile>(page), "news.html",
                                     "/srv/www/news.html", budget);
  ansi_file->Write("12345");
  page_file->Write("6789");
  ansi_file->Write("0");  // just the limit
  try {
    page_file->Write("x");
    ADD_FAILURE() << "a write past the limit went through";
  } catch (const RunError& error) {
    EXPECT_EQ(error.code(), ErrorCode::DiskFull);
    EXPECT_EQ(error.file(), "news.html");
    EXPECT_EQ(error.cause().subject, "/srv/www/news.html");
    EXPECT_EQ(error.Reason(),
              "would take the run's files past 10 bytes, the most one run may write");
  }
  EXPECT_EQ(ansi.bytes, "123450");
  EXPECT_EQ(page.bytes, "6789");
  ansi_file->Close();
  EXPECT_TRUE(ansi.closed);
}

// 20,000 lone CRs are as many empty body lines: in every layout a bulletin far larger than the
// text, stopped when its files would pass 1 MiB together.
TEST(BulletinFileLimit, ATextOfLoneCrsStopsEveryLayout) {
  const std::string text = "News\r" + std::string(20000, '\r');
  for (OutputMode mode : {OutputMode::ContinuousForm, OutputMode::StandardForm,
                          OutputMode::FullScreen, OutputMode::Windowed, OutputMode::Shadowed}) {
    FakeFileRecord ansi, plain;
    const NewsConfig config = DefaultNewsConfig();
    const auto budget = std::make_shared<WriteBudget>(1 << 20);
    OutputSet output(LimitBulletinFile(std::make_unique<FakeOutputFile>(ansi), "NEWS.ANS",
                                       "/srv/news/NEWS.ANS", budget),
                     LimitBulletinFile(std::make_unique<FakeOutputFile>(plain), "NEWS.ASC",
                                       "/srv/news/NEWS.ASC", budget),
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
      // Whichever file's write crosses it.
      EXPECT_TRUE(error.file() == "NEWS.ANS" || error.file() == "NEWS.ASC") << error.file();
    }
    EXPECT_LE(ansi.bytes.size() + plain.bytes.size(), size_t{1} << 20);
  }
}

}  // namespace
}  // namespace bbs
