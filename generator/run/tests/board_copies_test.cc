// The copies of a run for a board: under the board's names exactly, both or neither, and beside
// NEWS.ANS and NEWS.ASC when the copy directory is the working directory.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "common/news_config.h"
#include "generator/run/generator_driver.h"
#include "host/files/host_file_system.h"
#include "host/printer/host_printer.h"
#include "testing/host_test_directory.h"
#include "testing/map_environment.h"
#include "testing/scripted_console.h"

namespace bbs {
namespace {

class BoardCopiesTest : public ::testing::Test {
 protected:
  BoardCopiesTest()
      : work_(scratch_.MakeDirectory("work")), board_(scratch_.MakeDirectory("board")) {
    scratch_.Write("work/NEWS.TXT", "Title\r\nBody.\r\n");
  }
  // One run of bravik for the copy directory given (as BRAVIK.CFG holds it).
  int Run(const std::string& copy_directory, const std::vector<std::string>& args) {
    NewsConfig config = DefaultNewsConfig();
    config.values[6] = copy_directory;
    scratch_.Write("work/BRAVIK.CFG", FormatNewsConfig(config));
    MapEnvironment env({{"BRAVIK", work_}});
    ScriptedConsole console;
    TextScreen screen(console);
    HostFileSystem files(env);
    HostPrinter printer(env);
    const int status = RunGenerator(screen, files, printer, ProgramContext(env, args));
    status_ = screen.grid().RowText(14);
    return status;
  }
  // The directory's files, without the dot files of the run's lock.
  static std::string Listing(const std::string& directory) {
    const std::string all = ListHostDirectory(directory);
    std::string listing;
    for (std::string_view rest = all; !rest.empty();) {
      const size_t blank = rest.find(' ');
      const std::string_view name = rest.substr(0, blank);
      if (name[0] != '.') listing += (listing.empty() ? "" : " ") + std::string(name);
      rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    }
    return listing;
  }

  HostTestDirectory scratch_;
  std::string work_, board_;
  std::string status_;
};

TEST_F(BoardCopiesTest, TheBoardsNamesExactlyAndAFileOfAnotherCaseStays) {
  scratch_.Write("board/NEWS.ANS", "the classic copy of an older run");
  ASSERT_EQ(Run(board_, {"/3", "--board=wwiv"}), 0) << status_;
  EXPECT_EQ(Listing(board_), "NEWS.ANS news.ans news.msg");
  EXPECT_EQ(ReadHostFile(board_ + "/NEWS.ANS"), "the classic copy of an older run");
  EXPECT_EQ(ReadHostFile(board_ + "/news.ans"), ReadHostFile(work_ + "/NEWS.ANS"));
  EXPECT_EQ(ReadHostFile(board_ + "/news.msg"), ReadHostFile(work_ + "/NEWS.ASC"));
  EXPECT_EQ(Listing(work_), "BRAVIK.CFG NEWS.ANS NEWS.ASC NEWS.TXT");
}

TEST_F(BoardCopiesTest, BothOrNeitherUnderTheBoardsNames) {
  scratch_.Write("board/news.ans", "old ansi");
  chmod(scratch_.Write("board/news.asc", "old plain").c_str(), 0444);
  EXPECT_EQ(Run(board_, {"/2", "--board=mystic"}), 1);
  EXPECT_NE(status_.find("Copy failed: "), std::string::npos) << status_;
  EXPECT_EQ(Listing(board_), "news.ans news.asc");
  EXPECT_EQ(ReadHostFile(board_ + "/news.ans"), "old ansi");
  EXPECT_EQ(ReadHostFile(board_ + "/news.asc"), "old plain");
  // The run's own files are whole in the working directory.
  EXPECT_NE(ReadHostFile(work_ + "/NEWS.ASC").find("|PN"), std::string::npos);
}

// A board that reads its bulletin from the working directory itself finds it under its names
// there, beside the working directory's own NEWS.ANS and NEWS.ASC, which hold the same bytes.
TEST_F(BoardCopiesTest, TheWorkingDirectoryAsCopyDirectoryGetsTheBoardsNamesBeside) {
  for (const std::string& copy_directory : {std::string(""), work_}) {
    SCOPED_TRACE("copy directory \"" + copy_directory + "\"");
    ASSERT_EQ(Run(copy_directory, {"/2", "--board=synchronet"}), 0) << status_;
    EXPECT_NE(status_.find("Completed!"), std::string::npos) << status_;
    EXPECT_EQ(Listing(work_), "BRAVIK.CFG NEWS.ANS NEWS.ASC NEWS.TXT news.ans news.asc");
    EXPECT_EQ(ReadHostFile(work_ + "/news.ans"), ReadHostFile(work_ + "/NEWS.ANS"));
    EXPECT_EQ(ReadHostFile(work_ + "/news.asc"), ReadHostFile(work_ + "/NEWS.ASC"));
    EXPECT_NE(ReadHostFile(work_ + "/NEWS.ASC").find("@GETKEY@"), std::string::npos);
  }
  // The plain board's names are the working directory's own: nothing to copy, delivered.
  ASSERT_EQ(Run("", {"/2", "--board=plain"}), 0) << status_;
  EXPECT_NE(status_.find("Completed!"), std::string::npos) << status_;
  EXPECT_EQ(ReadHostFile(work_ + "/NEWS.ASC").find("Press"), std::string::npos);
}

}  // namespace
}  // namespace bbs
