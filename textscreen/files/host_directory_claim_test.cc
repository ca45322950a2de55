// Claims on a working directory: one holder per kind, the kinds independent of each other.
//
// Locks on a directory belong to the open directory, not to the process, so several claims made
// here meet one another as claims of separate processes would.
#include "textscreen/files/host_directory_claim.h"

#include <gtest/gtest.h>

#include <memory>

#include "textscreen/files/host_file_system.h"
#include "textscreen/testing/host_file_system_fixture.h"

namespace bbs {
namespace {

constexpr int kGeneratorSlot = 0;
constexpr int kEditorSlot = 1;

TEST_F(HostFileSystemTest, ASecondClaimOfTheSameKindIsRefused) {
  auto first = std::make_unique<HostDirectoryClaim>(dir_.path(), kGeneratorSlot);
  EXPECT_TRUE(first->held());
  EXPECT_EQ(ErrorOf([&] { HostDirectoryClaim(dir_.path(), kGeneratorSlot); }),
            PathFileAccessError);

  // The other kind works beside it, and is alone of its kind too.
  HostDirectoryClaim editor(dir_.path(), kEditorSlot);
  EXPECT_TRUE(editor.held());
  EXPECT_EQ(ErrorOf([&] { HostDirectoryClaim(dir_.path(), kEditorSlot); }), PathFileAccessError);

  // Let go with its holder.
  first.reset();
  HostDirectoryClaim again(dir_.path(), kGeneratorSlot);
  EXPECT_TRUE(again.held());
}

TEST_F(HostFileSystemTest, AClaimLeavesTheDirectoryAsItWas) {
  dir_.Write("BRAVIK.CFG", "x");
  {
    HostDirectoryClaim claim(dir_.path(), kEditorSlot);
    ASSERT_TRUE(claim.held());
  }
  EXPECT_EQ(ListHostDirectory(dir_.path()), "BRAVIK.CFG");
}

TEST_F(HostFileSystemTest, ADirectoryThatCannotBeOpenedIsNotClaimed) {
  dir_.Write("FILE", "x");
  EXPECT_FALSE(HostDirectoryClaim(dir_ / "missing", kGeneratorSlot).held());
  EXPECT_FALSE(HostDirectoryClaim(dir_ / "FILE", kGeneratorSlot).held());
}

// Through the file system: the working directory by its DOS name, found regardless of case.
TEST_F(HostFileSystemTest, WorkingDirectoryClaimedByItsDosName) {
  dir_.MakeDirectory("News");
  files_.ClaimWorkingDirectory("C:\\NEWS\\", DirectoryUser::Generator);
  HostFileSystem other(env_);
  EXPECT_EQ(ErrorOf([&] { other.ClaimWorkingDirectory(dir_ / "news/", DirectoryUser::Generator); }),
            PathFileAccessError);
  EXPECT_EQ(ErrorOf([&] { other.ClaimWorkingDirectory("C:\\NEWS", DirectoryUser::Editor); }), 0);
  // Unreachable directories are left to the first file operation there.
  EXPECT_EQ(ErrorOf([&] { other.ClaimWorkingDirectory("Q:\\NEWS\\", DirectoryUser::Generator); }),
            0);
  EXPECT_EQ(ErrorOf([&] { other.ClaimWorkingDirectory("C:\\GONE\\", DirectoryUser::Generator); }),
            0);
}

}  // namespace
}  // namespace bbs
