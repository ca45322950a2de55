// The two bulletin files take their places as a pair, in the working directory as in the copy
// directory: a refused exchange puts the first one back, a signal that arrives between the two
// exchanges waits until both are done, and a run killed outright at any point leaves what the
// next run finishes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

#include "testing/host_file_system_fixture.h"

namespace {

// Which call of renameat2 to act on (1 for the first), and how: refused with an errno, or
// interrupted by a signal just before it runs, or the program killed outright there. 0: every
// call goes through. The same for unlinkat, which can only be killed at.
std::atomic<int> g_calls{0};
std::atomic<int> g_act_on_call{0};
std::atomic<int> g_refuse_with{0};
std::atomic<bool> g_signal_instead{false};
std::atomic<bool> g_kill_instead{false};
std::atomic<int> g_unlinks{0};
std::atomic<int> g_kill_on_unlink{0};

}  // namespace

// Stand in for the C library's renameat2 and unlinkat in this test program.
extern "C" int renameat2(int old_dir, const char* old_path, int new_dir, const char* new_path,
                         unsigned int flags) {
  if (++g_calls == g_act_on_call.load()) {
    if (g_kill_instead.load()) {
      raise(SIGKILL);
    } else if (g_signal_instead.load()) {
      raise(SIGUSR1);
    } else if (int err = g_refuse_with.load()) {
      errno = err;
      return -1;
    }
  }
  return static_cast<int>(syscall(SYS_renameat2, old_dir, old_path, new_dir, new_path, flags));
}

extern "C" int unlinkat(int dir, const char* path, int flags) {
  if (++g_unlinks == g_kill_on_unlink.load()) raise(SIGKILL);
  return static_cast<int>(syscall(SYS_unlinkat, dir, path, flags));
}

namespace bbs {
namespace {

// What NEWS.ANS and NEWS.ASC held when SIGUSR1 arrived.
std::string g_seen_at_signal;
std::string g_watched_directory;

std::string ReadRaw(const std::string& path) {
  char buffer[64];
  int fd = open(path.c_str(), O_RDONLY);
  if (fd < 0) return "-";
  ssize_t n = read(fd, buffer, sizeof buffer);
  close(fd);
  return std::string(buffer, n > 0 ? static_cast<size_t>(n) : 0);
}

void OnUsr1(int) {
  g_seen_at_signal =
      ReadRaw(g_watched_directory + "/NEWS.ANS") + "+" + ReadRaw(g_watched_directory + "/NEWS.ASC");
}

class ReplacementPairTest : public HostFileSystemTest {
 protected:
  ReplacementPairTest() {
    dir_.Write("NEWS.ANS", "old ansi");
    dir_.Write("NEWS.ASC", "old plain");
    dir_.MakeDirectory("board");
    dir_.Write("board/NEWS.ANS", "old ansi");
    dir_.Write("board/NEWS.ASC", "old plain");
    g_calls = 0;
  }
  ~ReplacementPairTest() override {
    g_act_on_call = 0;
    g_refuse_with = 0;
    g_signal_instead = false;
    g_kill_instead = false;
    g_kill_on_unlink = 0;
    signal(SIGUSR1, SIG_DFL);
  }

  // The new bulletin written in the working directory and put in place as a pair.
  std::vector<std::unique_ptr<WrittenFile>> PutNewBulletinInPlace(
      const std::string& directory = "C:\\") {
    auto ansi = files_.CreateOutput(directory + "NEWS.ANS");
    auto plain = files_.CreateOutput(directory + "NEWS.ASC");
    ansi->Write("new ansi");
    plain->Write("new plain");
    ansi->Close();
    plain->Close();
    return files_.PutInPlace({ansi.get(), plain.get()});
  }
  // Both bulletin files copied into the board's directory.
  void CopyNewBulletin() {
    const int calls = g_calls;
    const int act_on = g_act_on_call;
    g_act_on_call = 0;
    const auto written = PutNewBulletinInPlace();
    g_calls = calls;
    g_act_on_call = act_on;
    EXPECT_EQ(files_.CopyFiles({{written[0].get(), ""}, {written[1].get(), ""}}, "C:\\BOARD"),
              CopyResult::Delivered);
  }
};

// The refusal names the file that could not take its place, the second one.
TEST_F(ReplacementPairTest, ARefusedSecondExchangePutsTheFirstOldFileBack) {
  g_act_on_call = 2;
  g_refuse_with = EIO;
  const std::optional<RunError> error = ErrorRaisedBy([&] { PutNewBulletinInPlace(); });
  ASSERT_TRUE(error);
  EXPECT_EQ(error->file(), "NEWS.ASC");
  EXPECT_EQ(error->cause().subject, dir_ / "NEWS.ASC");
  EXPECT_EQ(ReadHostFile(dir_ / "NEWS.ANS"), "old ansi");
  EXPECT_EQ(ReadHostFile(dir_ / "NEWS.ASC"), "old plain");
  EXPECT_EQ(ListHostDirectory(dir_.path()), "NEWS.ANS NEWS.ASC board");
}

TEST_F(ReplacementPairTest, ASignalBetweenTheExchangesWaitsUntilBothAreDone) {
  signal(SIGUSR1, OnUsr1);
  g_signal_instead = true;
  for (bool copies : {false, true}) {
    SCOPED_TRACE(copies ? "the copies" : "the working directory");
    g_watched_directory = copies ? dir_ / "board" : dir_.path();
    g_seen_at_signal.clear();
    g_calls = 0;
    g_act_on_call = 2;
    if (copies) {
      CopyNewBulletin();
    } else {
      PutNewBulletinInPlace();
    }
    EXPECT_EQ(g_seen_at_signal, "new ansi+new plain");
    EXPECT_EQ(ReadHostFile(g_watched_directory + "/NEWS.ASC"), "new plain");
  }
}

// Killed outright (SIGKILL, which nothing holds off) at any point of putting the pair in place,
// a run leaves what the next run in the directory finishes before it goes on: the new pair
// whole, or, when an exchange still to be made cannot be made, the old pair; never a new file
// beside an old one, and nothing waiting under a temporary name.
TEST_F(ReplacementPairTest, ARunKilledOutrightIsFinishedByTheNext) {
  const struct Point {
    const char* what;
    int renameat2Call;   // killed at this call of renameat2, or 0
    int unlinkCall;      // killed at this call of unlinkat, or 0
    bool refusedLater;   // the exchange left to be made is refused to the next run
    const char* before;  // NEWS.ANS and NEWS.ASC as the killed run leaves them
    const char* after;
  } points[] = {
      {"before the first exchange", 1, 0, false, "old ansi+old plain", "new ansi+new plain"},
      {"between the exchanges", 2, 0, false, "new ansi+old plain", "new ansi+new plain"},
      {"between the exchanges, the second refused to the next run", 2, 0, true,
       "new ansi+old plain", "old ansi+old plain"},
      {"after both exchanges", 0, 1, false, "new ansi+new plain", "new ansi+new plain"},
      {"while the old files are removed", 0, 2, false, "new ansi+new plain", "new ansi+new plain"},
  };
  int n = 0;
  for (const Point& point : points) {
    SCOPED_TRACE(point.what);
    const std::string work = "P" + std::to_string(++n);
    dir_.Write(work + "/NEWS.ANS", "old ansi");
    dir_.Write(work + "/NEWS.ASC", "old plain");
    const std::string dos = "C:\\" + work + "\\";
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      g_calls = 0;
      g_unlinks = 0;
      g_kill_instead = true;
      g_act_on_call = point.renameat2Call;
      g_kill_on_unlink = point.unlinkCall;
      // Only the exchanges count: the files are made first.
      auto ansi = files_.CreateOutput(dos + "NEWS.ANS");
      auto plain = files_.CreateOutput(dos + "NEWS.ASC");
      ansi->Write("new ansi");
      plain->Write("new plain");
      ansi->Close();
      plain->Close();
      g_unlinks = 0;
      files_.PutInPlace({ansi.get(), plain.get()});
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    const std::string path = dir_ / work;
    EXPECT_EQ(ReadHostFile(path + "/NEWS.ANS") + "+" + ReadHostFile(path + "/NEWS.ASC"),
              point.before);

    g_calls = 0;
    g_act_on_call = point.refusedLater ? 1 : 0;
    g_refuse_with = EBUSY;
    HostFileSystem next(env_);
    next.ClaimWorkingDirectory(dos, DirectoryUser::Generator);
    g_act_on_call = 0;
    EXPECT_EQ(ReadHostFile(path + "/NEWS.ANS") + "+" + ReadHostFile(path + "/NEWS.ASC"),
              point.after);
    EXPECT_EQ(ListHostDirectory(path), ".bravik.lock NEWS.ANS NEWS.ASC");
  }
}

}  // namespace
}  // namespace bbs
