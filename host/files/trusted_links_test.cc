// Links at the names a program opens: followed only when their owner is to be trusted.
#include "host/files/trusted_links.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "testing/host_test_directory.h"
#include "testing/other_user.h"

namespace bbs {
namespace {

// What opening path gives: "opened", "refused" or the errno's name.
std::string OpenResult(const std::string& path) {
  const TrustedOpen opened = OpenThroughTrustedLinks(path, O_RDONLY | O_NONBLOCK);
  if (opened.fd >= 0) {
    close(opened.fd);
    return "opened";
  }
  if (opened.linkRefused) return "refused";
  return opened.error == ENOENT ? "ENOENT" : std::to_string(opened.error);
}

class TrustedLinksTest : public ::testing::Test {
 protected:
  // A link at name to target, owned by owner (the running user when -1).
  void Link(const std::string& target, const std::string& name, uid_t owner = -1) {
    ASSERT_EQ(symlink(target.c_str(), (dir_ / name).c_str()), 0);
    if (owner != static_cast<uid_t>(-1)) {
      ASSERT_EQ(lchown((dir_ / name).c_str(), owner, owner), 0);
    }
  }
  // A file owned by owner.
  std::string File(const std::string& name, uid_t owner) {
    const std::string path = dir_.Write(name, "content");
    EXPECT_EQ(chown(path.c_str(), owner, owner), 0);
    return path;
  }

  HostTestDirectory dir_;
};

TEST_F(TrustedLinksTest, PlainFilesAndOwnLinks) {
  const std::string file = dir_.Write("NEWS.TXT", "x");
  Link(file, "MINE.TXT");
  Link("NEWS.TXT", "RELATIVE.TXT");  // taken from the link's own directory
  Link("RELATIVE.TXT", "CHAIN.TXT");
  Link(dir_ / "gone", "DANGLING.TXT");
  EXPECT_EQ(OpenResult(file), "opened");
  EXPECT_EQ(OpenResult(dir_ / "MINE.TXT"), "opened");
  EXPECT_EQ(OpenResult(dir_ / "RELATIVE.TXT"), "opened");
  EXPECT_EQ(OpenResult(dir_ / "CHAIN.TXT"), "opened");
  EXPECT_EQ(OpenResult(dir_ / "DANGLING.TXT"), "ENOENT");
  EXPECT_EQ(OpenResult(dir_ / "MISSING.TXT"), "ENOENT");
  // The kernel's own links, which name no path: /dev/stdin is root's, /proc/self/fd/N the
  // running user's.
  EXPECT_EQ(OpenResult("/dev/stdin"), "opened");
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  EXPECT_EQ(OpenResult("/proc/self/fd/" + std::to_string(ends[0])), "opened");
  close(ends[0]);
  close(ends[1]);
}

// Another user's link leads only to that user's own files.
TEST_F(TrustedLinksTest, AnotherUsersLinkLeadsOnlyToThatUsersFiles) {
  if (!CanBecomeAnotherUser()) GTEST_SKIP() << "only root can give a link to another user";
  const std::string secret = File("secret", 0);
  ASSERT_EQ(chmod(secret.c_str(), 0600), 0);
  const std::string theirs = File("theirs", kOtherUser);
  const std::string third = File("third", kOtherUser + 1);
  Link(secret, "PLANTED.TXT", kOtherUser);
  Link(theirs, "THEIRS.TXT", kOtherUser);
  Link(third, "THIRD.TXT", kOtherUser);
  Link(secret, "ROOTS.TXT", 0);
  // A chain is as good as its worst link: root's link to the planted one.
  Link("PLANTED.TXT", "VIA_ROOT.TXT", 0);
  Link("ROOTS.TXT", "VIA_OTHER.TXT", kOtherUser);
  Link(theirs, "ROOT_TO_THEIRS.TXT", 0);
  const struct {
    const char* name;
    const char* result;
  } kCases[] = {
      {"PLANTED.TXT", "refused"},       {"THEIRS.TXT", "opened"},    {"THIRD.TXT", "refused"},
      {"ROOTS.TXT", "opened"},          {"VIA_ROOT.TXT", "refused"}, {"VIA_OTHER.TXT", "refused"},
      {"ROOT_TO_THEIRS.TXT", "opened"},
  };
  for (const auto& c : kCases) EXPECT_EQ(OpenResult(dir_ / c.name), c.result) << c.name;

  // The same for a link on the way, in place of a directory: judged against the directory it
  // leads to, whatever file lies there.
  const std::string their_dir = dir_.Write("their_dir/theirs", "content");
  ASSERT_EQ(chown((dir_ / "their_dir").c_str(), kOtherUser, kOtherUser), 0);
  Link(dir_.path(), "PLANTED_DIR", kOtherUser);
  Link(dir_ / "their_dir", "THEIR_DIR", kOtherUser);
  Link(dir_.path(), "ROOTS_DIR", 0);
  const struct {
    const char* path;
    const char* result;
  } kDirectoryCases[] = {
      {"PLANTED_DIR/secret", "refused"},
      {"PLANTED_DIR/THEIRS.TXT", "refused"},
      {"THEIR_DIR/theirs", "opened"},
      {"ROOTS_DIR/secret", "opened"},
      {"ROOTS_DIR/PLANTED_DIR/secret", "refused"},
  };
  for (const auto& c : kDirectoryCases) {
    EXPECT_EQ(OpenResult(dir_ / c.path), c.result) << c.path;
  }
  EXPECT_TRUE(LookUpThroughTrustedLinks(dir_ / "PLANTED_DIR").linkRefused);

  // As the other user: its own link to root's file is its own, root's links are trusted, and a
  // third user's link to root's file is not.
  ASSERT_EQ(chmod(dir_.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod(secret.c_str(), 0644), 0);
  EXPECT_EQ(RunAsOtherUser([&] {
              return OpenResult(dir_ / "PLANTED.TXT") == "opened" &&
                             OpenResult(dir_ / "ROOTS.TXT") == "opened"
                         ? 0
                         : 1;
            }),
            0);
}

// The file found is judged before it is opened: a FIFO without a writer, refused by the judge,
// never holds the open, and a device is never opened at all.
TEST_F(TrustedLinksTest, TheJudgeSeesTheFileBeforeItIsOpened) {
  const std::string fifo = dir_ / "NEWS.TXT";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  Link(fifo, "LINKED.TXT");
  TrustedOpenRules rules;
  rules.judge = [](const struct stat& file) -> const char* {
    return S_ISFIFO(file.st_mode) || S_ISCHR(file.st_mode) ? "refused" : nullptr;
  };
  for (const std::string& path : {fifo, dir_ / "LINKED.TXT", std::string("/dev/null")}) {
    const TrustedOpen opened = OpenThroughTrustedLinks(path, O_RDONLY, rules);
    EXPECT_EQ(opened.fd, -1) << path;
    EXPECT_STREQ(opened.refused, "refused") << path;
  }
  // Accepted, it is opened with the flags given.
  const std::string file = dir_.Write("PLAIN.TXT", "x");
  const TrustedOpen opened = OpenThroughTrustedLinks(file, O_RDONLY, rules);
  ASSERT_GE(opened.fd, 0);
  EXPECT_EQ(fcntl(opened.fd, F_GETFL) & O_ACCMODE, O_RDONLY);
  close(opened.fd);
}

}  // namespace
}  // namespace bbs
