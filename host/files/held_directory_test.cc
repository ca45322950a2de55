// The working directory held: looked up once, every file below it reached through what was found.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "testing/host_file_system_fixture.h"

namespace bbs {
namespace {

class HeldDirectoryTest : public HostFileSystemTest {
 protected:
  HeldDirectoryTest() {
    dir_.Write("Work/BRAVIK.CFG", "the configuration");
    dir_.Write("Work/NEWS.TXT", "the news");
    dir_.MakeDirectory("Work/Text");
  }
  // The working directory's name given to another directory after the lookup.
  void SwapAfterTheLookUp() {
    ASSERT_EQ(rename((dir_ / "Work").c_str(), (dir_ / "Found").c_str()), 0);
    dir_.Write("Work/BRAVIK.CFG", "planted");
    dir_.Write("Work/NEWS.TXT", "planted");
  }
  static std::string ReadAll(InputFile& file) {
    std::string content;
    char buffer[64];
    while (size_t n = file.Read(buffer, sizeof buffer)) content.append(buffer, n);
    return content;
  }
};

// Whatever takes the directory's name after the lookup, every read, new file, replacement,
// copy, directory and removal of the program lands in the directory found; the operator is
// told the path it was found at.
TEST_F(HeldDirectoryTest, ASwapAfterTheLookUpChangesNothing) {
  EXPECT_TRUE(files_.HoldWorkingDirectory("C:\\WORK\\").empty());
  files_.ClaimWorkingDirectory("C:\\WORK\\", DirectoryUser::Generator);
  SwapAfterTheLookUp();

  EXPECT_EQ(ReadAll(*files_.OpenInput("C:\\WORK\\BRAVIK.CFG", InputKind::SettingsFile)),
            "the configuration");
  EXPECT_EQ(ReadAll(*files_.OpenInput("C:\\WORK\\NEWS.TXT")), "the news");
  const auto ansi = WriteThrough("C:\\WORK\\NEWS.ANS", "new ansi");
  files_.ReplaceFile("C:\\WORK\\$$$TMP.BRV", "C:\\BBS\r\n");
  EXPECT_EQ(files_.CopyFiles({{ansi.get(), ""}}, "C:\\WORK\\TEXT"), CopyResult::Delivered);
  EXPECT_EQ(files_.CopyFiles({{ansi.get(), ""}}, "C:\\WORK\\"), CopyResult::SameFile);
  files_.MakeDirectory("C:\\WORK\\NEW");
  files_.DeleteFile("C:\\WORK\\NEWS.TXT");
  EXPECT_EQ(files_.HostName("C:\\WORK\\NEWS.ANS"), dir_ / "Work/NEWS.ANS");

  EXPECT_EQ(ListHostDirectory(dir_ / "Found"),
            "$$$TMP.BRV .bravik.lock BRAVIK.CFG NEW NEWS.ANS Text");
  EXPECT_EQ(ReadHostFile(dir_ / "Found/Text/NEWS.ANS"), "new ansi");
  EXPECT_EQ(ListHostDirectory(dir_ / "Work"), "BRAVIK.CFG NEWS.TXT");
  const std::optional<RunError> error =
      ErrorRaisedBy([&] { files_.OpenInput("C:\\WORK\\NEWS.TXT"); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), ErrorCode::FileNotFound);
  EXPECT_EQ(error->cause().subject, dir_ / "Work/NEWS.TXT");
}

// A directory missing at the lookup stays missing for the run, whatever is made there later.
TEST_F(HeldDirectoryTest, AMissingDirectoryStaysMissing) {
  files_.HoldWorkingDirectory("C:\\LATER\\");
  dir_.Write("Later/BRAVIK.CFG", "planted");
  EXPECT_EQ(ErrorOf([&] { files_.OpenInput("C:\\LATER\\BRAVIK.CFG"); }), ErrorCode::PathNotFound);
  EXPECT_EQ(ErrorOf([&] { files_.CreateOutput("C:\\LATER\\NEWS.ANS"); }), ErrorCode::PathNotFound);
  EXPECT_EQ(ErrorOf([&] { files_.ReplaceFile("C:\\LATER\\BRAVIK.CFG", "x"); }),
            ErrorCode::PathNotFound);
  EXPECT_EQ(ErrorOf([&] { files_.DeleteFile("C:\\LATER\\BRAVIK.CFG"); }), ErrorCode::PathNotFound);
  EXPECT_EQ(ErrorOf([&] { files_.ChangeDirectory("C:\\LATER\\"); }), ErrorCode::PathNotFound);
  EXPECT_EQ(ListHostDirectory(dir_ / "Later"), "BRAVIK.CFG");
  // A path that climbs out of it is another directory's.
  dir_.Write("Elsewhere.txt", "not below");
  EXPECT_EQ(ReadAll(*files_.OpenInput("C:\\LATER\\..\\ELSEWHERE.TXT")), "not below");
}

// The lookup holds links to the rule for links: another user's link is not followed.
TEST_F(HeldDirectoryTest, AnotherUsersLinkOnTheWayIsRefused) {
  if (geteuid() != 0) GTEST_SKIP() << "a link of another user's needs root to make";
  ASSERT_EQ(symlink((dir_ / "Work").c_str(), (dir_ / "Alias").c_str()), 0);
  ASSERT_EQ(lchown((dir_ / "Alias").c_str(), 54321, 54321), 0);
  const std::optional<RunError> error =
      ErrorRaisedBy([&] { files_.ClaimWorkingDirectory("C:\\ALIAS\\", DirectoryUser::Editor); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->code(), ErrorCode::PathFileAccessError);
  EXPECT_EQ(error->cause().subject, dir_ / "Alias");
  EXPECT_EQ(ListHostDirectory(dir_ / "Work"), "BRAVIK.CFG NEWS.TXT Text");
}

}  // namespace
}  // namespace bbs
