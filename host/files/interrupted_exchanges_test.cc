// What a later run makes of the exchange records that killed runs left: a record that reads as
// none (a run killed while it wrote it) is a leftover of its user's once its process is gone.
#include "host/files/interrupted_exchanges.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "host/files/leftover_temporary_files.h"
#include "testing/host_test_directory.h"
#include "testing/other_user.h"

namespace bbs {
namespace {

// The id of a process that has ended: a child that was waited for.
long GonePid() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  int status = 0;
  waitpid(child, &status, 0);
  return child;
}

std::string RecordName(long pid, const char* random) {
  return ".~exchange." + std::to_string(pid) + "." + random + ".pending";
}

TEST(InterruptedExchanges, ARecordThatReadsAsNoneGoesOnceItsProcessOfThisUserIsGone) {
  HostTestDirectory dir;
  const long gone = GonePid();
  const std::string header = "exchange record 1\n";
  struct Case {
    const char* what;
    std::string name;
    std::string content;
    uid_t owner;
    bool linked;  // with a second name
    bool stays;
  };
  const uid_t me = geteuid();
  const Case kCases[] = {
      {"empty", RecordName(gone, "0a"), "", me, false, false},
      {"cut in its header", RecordName(gone, "0b"), "exchange rec", me, false, false},
      {"cut in an entry", RecordName(gone, "0c"), header + "NEWS.ANS", me, false, false},
      {"of a process at work", RecordName(getppid(), "0d"), "", me, false, true},
      {"with a second name", RecordName(gone, "0e"), "", me, true, true},
      {"of another user", RecordName(gone, "0f"), "", CanBecomeAnotherUser() ? kOtherUser : me,
       false, CanBecomeAnotherUser()},
  };
  for (const Case& c : kCases) {
    dir.Write(c.name, c.content);
    ASSERT_EQ(chown((dir / c.name).c_str(), c.owner, c.owner), 0) << c.what;
    if (c.linked) {
      ASSERT_EQ(link((dir / c.name).c_str(), (dir / "second").c_str()), 0);
    }
  }
  const int fd = open(dir.path().c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  RemoveLeftoversOfEndedRuns(fd);
  close(fd);
  for (const Case& c : kCases) {
    struct stat info;
    EXPECT_EQ(lstat((dir / c.name).c_str(), &info) == 0, c.stays) << c.what;
  }
  EXPECT_EQ(access((dir / "second").c_str(), F_OK), 0);
}

// A record whose files all wait, whole, under their temporary names (killed before the first
// exchange): the next run puts them in place. One whose file is shorter than recorded (a power
// cut before the files reached the disk) leaves the old pair. A record of the first form, which
// gives no sizes, was written after its files were on the disk.
TEST(InterruptedExchanges, WaitingFilesArePutInPlaceOnlyWhenWhole) {
  HostTestDirectory dir;
  const long gone = GonePid();
  const struct Case {
    const char* what;
    const char* header;
    bool sized;
    long plainShortBy;  // the plain file holds this much less than recorded
    const char* after;
  } kCases[] = {
      {"whole", "exchange record 2\n", true, 0, "new ansi+new plain"},
      {"cut short", "exchange record 2\n", true, 5, "old ansi+old plain"},
      {"of the first form", "exchange record 1\n", false, 0, "new ansi+new plain"},
  };
  int n = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    const std::string sub = "D" + std::to_string(++n);
    dir.Write(sub + "/NEWS.ANS", "old ansi");
    dir.Write(sub + "/NEWS.ASC", "old plain");
    std::string record = c.header;
    for (const char* name : {"NEWS.ANS", "NEWS.ASC"}) {
      const std::string waiting =
          std::string(".~") + name + "." + std::to_string(gone) + ".0123456789abcdef.tmp";
      const bool ansi = name[7] == 'S';
      dir.Write(sub + "/" + waiting, ansi ? "new ansi" : "new plain");
      struct stat info;
      ASSERT_EQ(stat((dir / (sub + "/" + waiting)).c_str(), &info), 0);
      record += std::string(name) + '\0' + waiting + '\0' + std::to_string(info.st_dev) + '\0' +
                std::to_string(info.st_ino) + '\0';
      if (c.sized) record += std::to_string(info.st_size + (ansi ? 0 : c.plainShortBy)) + '\0';
    }
    dir.Write(sub + "/" + RecordName(gone, "1a"), record);
    const int fd = open((dir / sub).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    RemoveLeftoversOfEndedRuns(fd);
    close(fd);
    EXPECT_EQ(
        ReadHostFile(dir / (sub + "/NEWS.ANS")) + "+" + ReadHostFile(dir / (sub + "/NEWS.ASC")),
        c.after);
    EXPECT_EQ(ListHostDirectory(dir / sub), "NEWS.ANS NEWS.ASC");
  }
}

}  // namespace
}  // namespace bbs
