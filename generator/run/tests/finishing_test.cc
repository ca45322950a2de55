#include "generator/run/finishing.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "common/working_directory.h"
#include "host/files/host_file_system.h"
#include "host/run_error.h"
#include "screen/text_screen.h"
#include "testing/error_of.h"
#include "testing/fake_output_file.h"
#include "testing/host_test_directory.h"
#include "testing/map_environment.h"
#include "testing/memory_printer.h"
#include "testing/scripted_console.h"

namespace bbs {
namespace {

// A run whose layout has just returned: both bulletin files open in the working directory with
// a few rows written, the copy directory taken from ConfigValue::CopyDirectory.
class FinishingTest : public testing::Test {
 protected:
  FinishingTest()
      : work_(scratch_.MakeDirectory("work")),
        env_({{"BRAVIK", work_}}),
        screen_(console_),
        files_(env_),
        context_(env_, {}),
        services_{screen_, files_, printer_, context_, warnings_} {
    request_.workDir = WorkingDirectoryFrom(work_);
    config_ = DefaultNewsConfig();
  }

  void OpenBulletin() {
    files_of_run_.output.reset();
    files_of_run_ = RunFiles();
    auto ansi = files_of_run_.delivery.Add(files_.CreateOutput(request_.workDir + "NEWS.ANS"),
                                           CopyName::Own());
    auto plain = files_of_run_.delivery.Add(files_.CreateOutput(request_.workDir + "NEWS.ASC"),
                                            CopyName::Own());
    files_of_run_.output =
        std::make_unique<OutputSet>(std::move(ansi), std::move(plain), nullptr, config_);
    for (int i = 0; i < 2000; ++i)
      files_of_run_.output->WriteRow(Targets::AnsiPlainPrinter, "\x1B[0;1;33mansi row",
                                     "plain row");
  }

  // Finishes the run; the exit status, whether it returned or stopped with a message.
  int Finish() {
    OpenBulletin();
    const RunOutcome outcome = FinishRun(request_, config_, std::move(files_of_run_), services_);
    EXPECT_TRUE(outcome.endsProgram);
    return outcome.exitStatus;
  }

  // The status field, row 14 from column 15, without the blanks after the text.
  std::string StatusText() const {
    std::string field = screen_.grid().RowText(14).substr(14, 49);
    return field.substr(0, field.find_last_not_of(' ') + 1);
  }

  void ExpectDelivered(const std::string& board) {
    for (const char* name : {"NEWS.ANS", "NEWS.ASC"}) {
      const std::string written = ReadHostFile(work_ + "/" + name);
      EXPECT_FALSE(written.empty()) << name;
      EXPECT_EQ(ReadHostFile(board + "/" + name), written) << name;
    }
  }

  HostTestDirectory scratch_;
  std::string work_;
  MapEnvironment env_;
  ScriptedConsole console_;
  TextScreen screen_;
  HostFileSystem files_;
  MemoryPrinter printer_;
  const ProgramContext context_;
  NewsWarnings warnings_;
  const RunServices services_;
  RunRequest request_;
  NewsConfig config_;
  RunFiles files_of_run_;  // the bulletin being written
};

TEST_F(FinishingTest, CopiesLandWholeInAMixedCasePath) {
  const std::string board = scratch_.MakeDirectory("Board/News");
  config_.value(ConfigValue::CopyDirectory) = scratch_.path() + "/BOARD/news";
  EXPECT_EQ(Finish(), 0);
  EXPECT_EQ(StatusText(), "Completed!");
  ExpectDelivered(board);
  EXPECT_EQ(screen_.cursorRow(), 18);
  EXPECT_EQ(screen_.cursorColumn(), 1);
  EXPECT_EQ(screen_.fore(), 7);
  EXPECT_EQ(screen_.back(), 0);
  EXPECT_EQ(console_.bells(), 0);
}

TEST_F(FinishingTest, CopyOntoTheWorkingDirectoryCountsAsDelivered) {
  config_.value(ConfigValue::CopyDirectory) = request_.workDir;
  EXPECT_EQ(Finish(), 0);
  EXPECT_EQ(StatusText(), "Completed!");
  EXPECT_EQ(ReadHostFile(work_ + "/NEWS.ASC").size(), 2000u * 11);
}

TEST_F(FinishingTest, RelativeAndEmptyCopyDirectoriesAreTakenFromTheWorkingDirectory) {
  // Started from elsewhere, as cron does: the current directory plays no part.
  const std::string cron = scratch_.MakeDirectory("cron");
  char started[4096];
  ASSERT_NE(getcwd(started, sizeof started), nullptr);
  ASSERT_EQ(chdir(cron.c_str()), 0);
  env_.Set("BRAVIK_DRIVE_C", scratch_ / "drive");
  struct Case {
    std::string value;
    std::string board;  // the host directory that receives the bulletin
  };
  const Case cases[] = {
      {"reldir", scratch_.MakeDirectory("work/reldir")},
      {"..\\Board", scratch_.MakeDirectory("board")},
      {"", work_},
      {"C:\\..\\..\\BOARD", scratch_.MakeDirectory("drive/board")},  // not above the drive
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    config_.value(ConfigValue::CopyDirectory) = c.value;
    EXPECT_EQ(Finish(), 0);
    EXPECT_EQ(StatusText(), "Completed!");
    ExpectDelivered(c.board);
    EXPECT_EQ(ListHostDirectory(cron), "");
  }
  ASSERT_EQ(chdir(started), 0);
}

// A run that stops on an error before finishing (the layout met a full disk or a missing
// printer) leaves the previous bulletin as it was, and no temporary file beside it.
TEST_F(FinishingTest, ARunStoppedBeforeFinishingLeavesThePreviousBulletin) {
  scratch_.Write("work/NEWS.ANS", "the bulletin of yesterday");
  scratch_.Write("work/NEWS.ASC", "the plain bulletin of yesterday");
  OpenBulletin();
  // As the end of the program after an error: the writers first, then the delivery.
  files_of_run_.output.reset();
  files_of_run_.delivery = Delivery();
  EXPECT_EQ(ListHostDirectory(work_), "NEWS.ANS NEWS.ASC");
  EXPECT_EQ(ReadHostFile(work_ + "/NEWS.ANS"), "the bulletin of yesterday");
  EXPECT_EQ(ReadHostFile(work_ + "/NEWS.ASC"), "the plain bulletin of yesterday");
}

// One copy that cannot be made leaves the other old file in the board's directory too.
TEST_F(FinishingTest, AFailedCopyLeavesBothOldFilesInTheCopyDirectory) {
  const std::string board = scratch_.MakeDirectory("board");
  scratch_.Write("board/NEWS.ANS", "old");
  scratch_.MakeDirectory("board/NEWS.ASC");
  config_.value(ConfigValue::CopyDirectory) = board;
  EXPECT_EQ(Finish(), 1);
  EXPECT_EQ(StatusText(), "Copy failed: " + board.substr(0, 36));
  EXPECT_EQ(ReadHostFile(board + "/NEWS.ANS"), "old");
  EXPECT_EQ(ListHostDirectory(board), "NEWS.ANS NEWS.ASC");
  EXPECT_EQ(ReadHostFile(work_ + "/NEWS.ASC").size(), 2000u * 11) << "the bulletin itself is whole";
}

TEST_F(FinishingTest, UndeliveredCopiesStopWithTheDirectory) {
  struct Case {
    std::string directory;
    std::string shown;
  };
  const std::string missing = scratch_.path() + "/no/such/directory/below/the/scratch";
  const Case cases[] = {
      // As written, which on Linux is another directory than its upper case.
      {"q:\\board", "Copy failed: q:\\board"},  // a drive that names no host directory
      {missing, "Copy failed: " + missing.substr(0, 36)},
  };
  for (const Case& c : cases) {
    config_.value(ConfigValue::CopyDirectory) = c.directory;
    const int bells_before = console_.bells();
    EXPECT_EQ(Finish(), 1) << c.directory;
    EXPECT_EQ(StatusText(), c.shown);
    EXPECT_EQ(console_.bells() - bells_before, 2) << c.directory;
  }
}

TEST_F(FinishingTest, AFailedCloseStopsBeforeAnyCopy) {
  const std::string board = scratch_.MakeDirectory("board");
  config_.value(ConfigValue::CopyDirectory) = board;
  FakeFileRecord plain;
  plain.failCloseWith = ErrorCode::DiskFull;
  auto ansi = files_of_run_.delivery.Add(files_.CreateOutput(request_.workDir + "NEWS.ANS"),
                                         CopyName::Own());
  files_of_run_.output = std::make_unique<OutputSet>(
      std::move(ansi),
      files_of_run_.delivery.Add(std::make_unique<FakeOutputFile>(plain), CopyName::Own()), nullptr,
      config_);
  files_of_run_.output->WriteRow(Targets::AnsiPlain, "ansi row", "plain row");
  EXPECT_EQ(
      ErrorOf([&] { (void)FinishRun(request_, config_, std::move(files_of_run_), services_); }),
      ErrorCode::DiskFull);
  EXPECT_TRUE(plain.closed);
  EXPECT_FALSE(HostFileExists(work_ + "/NEWS.ANS"))
      << "a whole NEWS.ANS waits for a whole NEWS.ASC";
  EXPECT_FALSE(HostFileExists(board + "/NEWS.ANS"));
  EXPECT_FALSE(HostFileExists(board + "/NEWS.ASC"));
}

}  // namespace
}  // namespace bbs
