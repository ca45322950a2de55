// Claims on a working directory: one holder per kind, the kinds independent of each other.
//
// Locks on the lock file belong to its open file, not to the process, so several claims made here
// meet one another as claims of separate processes would.
#include "host/files/host_directory_claim.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include <memory>

#include "host/files/host_file_system.h"
#include "testing/host_file_system_fixture.h"
#include "testing/other_user.h"

namespace bbs {
namespace {

constexpr int kGeneratorSlot = 0;
constexpr int kEditorSlot = 1;

TEST_F(HostFileSystemTest, ASecondClaimOfTheSameKindIsRefused) {
  auto first = std::make_unique<HostDirectoryClaim>(dir_.path(), kGeneratorSlot);
  EXPECT_TRUE(first->held());
  EXPECT_EQ(ErrorOf([&] { HostDirectoryClaim(dir_.path(), kGeneratorSlot); }),
            ErrorCode::PathFileAccessError);

  // The other kind works beside it, and is alone of its kind too.
  HostDirectoryClaim editor(dir_.path(), kEditorSlot);
  EXPECT_TRUE(editor.held());
  EXPECT_EQ(ErrorOf([&] { HostDirectoryClaim(dir_.path(), kEditorSlot); }),
            ErrorCode::PathFileAccessError);

  // Let go with its holder.
  first.reset();
  HostDirectoryClaim again(dir_.path(), kGeneratorSlot);
  EXPECT_TRUE(again.held());
}

// The claim's lock file: empty, the directory's owner's, written by whom the directory lets
// write, read by nobody, so that no lock that counts can be taken by a mere reader.
TEST_F(HostFileSystemTest, AClaimKeepsAnEmptyLockFileOfTheDirectorysOwner) {
  dir_.Write("BRAVIK.CFG", "x");
  const std::string lock = dir_ / HostDirectoryClaim::kLockFileName;
  for (mode_t mode : {0755, 0775, 0300}) {
    std::filesystem::remove(lock);
    ASSERT_EQ(chmod(dir_.path().c_str(), mode), 0);
    if (CanBecomeAnotherUser()) {
      ASSERT_EQ(chown(dir_.path().c_str(), kOtherUser, kOtherGroup), 0);
    }
    {
      HostDirectoryClaim claim(dir_.path(), kEditorSlot);
      ASSERT_TRUE(claim.held());
    }
    ASSERT_EQ(chmod(dir_.path().c_str(), 0700), 0);
    EXPECT_EQ(ListHostDirectory(dir_.path()), ".bravik.lock BRAVIK.CFG");
    struct stat info;
    ASSERT_EQ(lstat(lock.c_str(), &info), 0);
    EXPECT_TRUE(S_ISREG(info.st_mode));
    EXPECT_EQ(info.st_size, 0);
    EXPECT_EQ(info.st_mode & 07777, mode & 0222) << std::oct << mode;
    if (CanBecomeAnotherUser()) {
      EXPECT_EQ(info.st_uid, kOtherUser) << "a root run makes it the directory owner's";
      EXPECT_EQ(info.st_gid, kOtherGroup);
    }
  }
}

TEST_F(HostFileSystemTest, ALockFileThatCannotBeUsedStopsTheClaim) {
  const std::string lock = dir_ / HostDirectoryClaim::kLockFileName;
  const std::string outside = dir_.Write("outside/file", "");
  ASSERT_EQ(symlink(outside.c_str(), lock.c_str()), 0);
  EXPECT_EQ(ErrorOf([&] { HostDirectoryClaim(dir_.path(), kGeneratorSlot); }),
            ErrorCode::PathFileAccessError);
  std::filesystem::remove(lock);
  ASSERT_EQ(mkfifo(lock.c_str(), 0666), 0);
  EXPECT_EQ(ErrorOf([&] { HostDirectoryClaim(dir_.path(), kGeneratorSlot); }),
            ErrorCode::PathFileAccessError);
  std::filesystem::remove(lock);
  std::filesystem::create_directory(lock);
  EXPECT_EQ(ErrorOf([&] { HostDirectoryClaim(dir_.path(), kGeneratorSlot); }),
            ErrorCode::PathFileAccessError);
  std::filesystem::remove(lock);
  // Another name of some other file, which keeps its permissions: a claim would change them to
  // the lock file's.
  ASSERT_EQ(chmod(outside.c_str(), 0644), 0);
  ASSERT_EQ(link(outside.c_str(), lock.c_str()), 0);
  EXPECT_EQ(ErrorOf([&] { HostDirectoryClaim(dir_.path(), kGeneratorSlot); }),
            ErrorCode::PathFileAccessError);
  struct stat info;
  ASSERT_EQ(stat(outside.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0644u);
}

// A child process as another user: the exit status it reports a check by.
class OtherUserClaimTest : public HostFileSystemTest {
 protected:
  void SetUp() override {
    if (!CanBecomeAnotherUser()) GTEST_SKIP() << "only root can act as a second user here";
    // The other user can reach the scratch directory and read it, not write it.
    ASSERT_EQ(chmod(dir_.path().c_str(), 0755), 0);
  }

  // Starts body as the other user; it runs until the test lets it go (Release), reporting
  // through its exit status. Returns once body is ready, having written its byte.
  void Start(const std::function<int()>& body) {
    ASSERT_EQ(pipe(ready_), 0);
    ASSERT_EQ(pipe(go_), 0);
    child_ = fork();
    if (child_ == 0) {
      close(ready_[0]);
      close(go_[1]);
      if (!BecomeOtherUser()) _exit(126);
      const int result = body();
      char byte = 'r';
      if (write(ready_[1], &byte, 1) != 1) _exit(125);
      if (read(go_[0], &byte, 1) < 0) _exit(125);
      _exit(result);
    }
    close(ready_[1]);
    close(go_[0]);
    char byte;
    ASSERT_EQ(read(ready_[0], &byte, 1), 1) << "the other user's process ended early";
  }
  int Release() {
    close(go_[1]);
    close(ready_[0]);
    int status = 0;
    waitpid(child_, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 127;
  }

  int ready_[2];
  int go_[2];
  pid_t child_ = -1;
};

// Whoever can only read the working directory neither holds nor blocks a claim there: not by a
// lock on the directory, not by one on the lock file, which such a user cannot even open.
TEST_F(OtherUserClaimTest, AReaderCanNeitherHoldNorBlockAClaim) {
  const std::string dir = dir_.path();
  const std::string lock = dir_ / HostDirectoryClaim::kLockFileName;
  { HostDirectoryClaim made(dir, kGeneratorSlot); }  // the lock file exists from an earlier run
  Start([&] {
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0 || flock(fd, LOCK_EX | LOCK_NB) != 0) return 1;
    struct flock range = {};
    range.l_type = F_RDLCK;
    range.l_whence = SEEK_SET;
    range.l_len = 2;
    if (fcntl(fd, F_OFD_SETLK, &range) != 0) return 2;
    if (open(lock.c_str(), O_RDONLY) >= 0 || open(lock.c_str(), O_WRONLY) >= 0) return 3;
    // Nor does its own claim work: it cannot write the directory.
    if (ErrorOf([&] { HostDirectoryClaim(dir, kGeneratorSlot); }) != ErrorCode::PathFileAccessError)
      return 4;
    return 0;
  });
  {
    HostDirectoryClaim generator(dir, kGeneratorSlot);
    HostDirectoryClaim editor(dir, kEditorSlot);
    EXPECT_TRUE(generator.held() && editor.held());
  }
  EXPECT_EQ(Release(), 0);
}

// The directory's owner and root: both work, and each excludes the other.
TEST_F(OtherUserClaimTest, TheOwnerAndRootExcludeEachOther) {
  const std::string dir = dir_.MakeDirectory("owned");
  ASSERT_EQ(chown(dir.c_str(), kOtherUser, kOtherGroup), 0);
  ASSERT_EQ(chmod(dir.c_str(), 0700), 0);
  {
    HostDirectoryClaim root(dir, kGeneratorSlot);  // made by root, given to the owner
    ASSERT_TRUE(root.held());
    EXPECT_EQ(RunAsOtherUser([&] {
                return ErrorOf([&] { HostDirectoryClaim(dir, kGeneratorSlot); }) ==
                               ErrorCode::PathFileAccessError
                           ? 0
                           : 1;
              }),
              0);
  }
  Start([&] {
    HostDirectoryClaim* owner = new HostDirectoryClaim(dir, kGeneratorSlot);  // held to the end
    return owner->held() ? 0 : 1;
  });
  EXPECT_EQ(ErrorOf([&] { HostDirectoryClaim(dir, kGeneratorSlot); }),
            ErrorCode::PathFileAccessError);
  EXPECT_EQ(Release(), 0);
  EXPECT_TRUE(HostDirectoryClaim(dir, kGeneratorSlot).held());
}

TEST_F(HostFileSystemTest, AMissingDirectoryIsNotClaimed) {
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
            ErrorCode::PathFileAccessError);
  EXPECT_EQ(ErrorOf([&] { other.ClaimWorkingDirectory("C:\\NEWS", DirectoryUser::Editor); }),
            std::nullopt);
  // Unreachable directories are left to the first file operation there.
  EXPECT_EQ(ErrorOf([&] { other.ClaimWorkingDirectory("Q:\\NEWS\\", DirectoryUser::Generator); }),
            std::nullopt);
  EXPECT_EQ(ErrorOf([&] { other.ClaimWorkingDirectory("C:\\GONE\\", DirectoryUser::Generator); }),
            std::nullopt);
}

}  // namespace
}  // namespace bbs
