// The owner and permissions of a new file that takes an old one's place: nobody else can open it
// before it is whole, and no set-id or sticky bit ever reaches it, whoever planted the old file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "host/files/replace_by_rename.h"
#include "testing/host_test_directory.h"
#include "testing/other_user.h"

namespace bbs {
namespace {

struct Status {
  uid_t owner;
  mode_t mode;
};

Status StatusOf(int fd) {
  struct stat info;
  EXPECT_EQ(fstat(fd, &info), 0);
  return {info.st_uid, info.st_mode & 07777};
}

class ReplacementModesTest : public ::testing::Test {
 protected:
  ReplacementModesTest() : mask_(umask(022)) {}
  ~ReplacementModesTest() override { umask(mask_); }

  // An old file at name with mode, owned by owner.
  void Plant(const std::string& name, mode_t mode, uid_t owner) {
    dir_.Write(name, "old");
    ASSERT_EQ(chown((dir_ / name).c_str(), owner, owner), 0);
    ASSERT_EQ(chmod((dir_ / name).c_str(), mode), 0);
  }

  HostTestDirectory dir_;
  mode_t mask_;
};

TEST_F(ReplacementModesTest, PrivateUntilWholeThenTheOldModeWithoutItsSpecialBits) {
  const uid_t me = geteuid();
  struct Case {
    const char* name;
    mode_t old_mode;  // 0: no old file
    uid_t old_owner;  // the planter
    Status finished;  // the file once whole
  };
  const bool root = CanBecomeAnotherUser();
  const Case kCases[] = {
      {"SETID.ASC", 06777, me, {me, 0777}},
      {"STICKY.ANS", 01640, me, {me, 0640}},
      {"PLAIN.CFG", 0640, me, {me, 0640}},
      {"NEW.HTML", 0, me, {me, 0644}},
      // Another user's planted set-id file: given back to that user, without the bits.
      {"THEIRS.ASC", 06777, root ? kOtherUser : me, {root ? kOtherUser : me, 0777}},
  };
  for (const Case& c : kCases) {
    if (c.old_mode != 0) Plant(c.name, c.old_mode, c.old_owner);
    ReplacementFile file(dir_.path(), c.name);
    ASSERT_EQ(file.Create(), 0) << c.name;
    const Status unfinished = StatusOf(file.fd());
    EXPECT_EQ(unfinished.owner, me) << c.name;
    EXPECT_EQ(unfinished.mode, 0600u) << c.name << ": " << std::oct << unfinished.mode;
    ASSERT_EQ(file.Finish(false), 0) << c.name;
    const Status finished = StatusOf(file.fd());
    EXPECT_EQ(finished.owner, c.finished.owner) << c.name;
    EXPECT_EQ(finished.mode, c.finished.mode) << c.name << ": " << std::oct << finished.mode;
    ASSERT_EQ(file.PutInPlace(), 0) << c.name;
  }
}

// A user who cannot give the new file to the old file's owner keeps it, with no more of the old
// permissions than a new file of its own would have.
TEST_F(ReplacementModesTest, AFileThatStaysOursTakesNoMoreThanANewFileOfOurs) {
  if (!CanBecomeAnotherUser()) GTEST_SKIP() << "needs root to act as another user";
  ASSERT_EQ(chmod(dir_.path().c_str(), 0777), 0);
  Plant("ROOTS.ANS", 06777, 0);
  const int result = RunAsOtherUser([&] {
    umask(022);
    ReplacementFile file(dir_.path(), "ROOTS.ANS");
    if (file.Create() != 0 || file.Finish(false) != 0) return 1;
    const Status finished = StatusOf(file.fd());
    if (finished.owner != kOtherUser) return 2;
    if (finished.mode != 0644) return 3;
    return file.PutInPlace() == 0 ? 0 : 4;
  });
  EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace bbs
