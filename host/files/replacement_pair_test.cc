// The two bulletin files take their places as a pair, in the working directory as in the copy
// directory: a refused exchange puts the first one back, and a signal that arrives between the
// two exchanges waits until both are done.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

#include "testing/host_file_system_fixture.h"

namespace {

// Which call of renameat2 to act on (1 for the first), and how: refused with an errno, or
// interrupted by a signal just before it runs. 0: every call goes through.
std::atomic<int> g_calls{0};
std::atomic<int> g_act_on_call{0};
std::atomic<int> g_refuse_with{0};
std::atomic<bool> g_signal_instead{false};

}  // namespace

// Stands in for the C library's renameat2 in this test program.
extern "C" int renameat2(int old_dir, const char* old_path, int new_dir, const char* new_path,
                         unsigned int flags) {
  if (++g_calls == g_act_on_call.load()) {
    if (g_signal_instead.load()) {
      raise(SIGUSR1);
    } else if (int err = g_refuse_with.load()) {
      errno = err;
      return -1;
    }
  }
  return static_cast<int>(syscall(SYS_renameat2, old_dir, old_path, new_dir, new_path, flags));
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
    signal(SIGUSR1, SIG_DFL);
  }

  // The new bulletin written in the working directory and put in place as a pair.
  std::vector<std::unique_ptr<WrittenFile>> PutNewBulletinInPlace() {
    auto ansi = files_.CreateOutput("C:\\NEWS.ANS");
    auto plain = files_.CreateOutput("C:\\NEWS.ASC");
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

}  // namespace
}  // namespace bbs
