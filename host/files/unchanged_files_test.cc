// A new file that would change nothing is not put in place: the file there keeps its inode and
// its time, in the working directory and in the copy directory, which boards read as "nothing new".
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <utility>

#include "testing/host_file_system_fixture.h"

namespace bbs {
namespace {

class UnchangedFilesTest : public HostFileSystemTest {
 protected:
  // A file's inode and modification time, the latter set back a day first so that a rewrite
  // would show.
  struct Identity {
    ino_t inode;
    long long seconds;
    bool operator==(const Identity&) const = default;
  };
  Identity Aged(const std::string& path) {
    const struct timespec times[2] = {{1700000000, 0}, {1700000000, 0}};
    EXPECT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
    return Now(path);
  }
  Identity Now(const std::string& path) {
    struct stat info;
    EXPECT_EQ(lstat(path.c_str(), &info), 0) << path;
    return {info.st_ino, static_cast<long long>(info.st_mtim.tv_sec)};
  }
  // The pair written and put in place together, then copied into the board's directory.
  void Deliver(const std::string& ansi, const std::string& plain) {
    auto a = files_.CreateOutput("C:\\NEWS.ANS");
    auto p = files_.CreateOutput("C:\\NEWS.ASC");
    a->Write(ansi);
    p->Write(plain);
    a->Close();
    p->Close();
    const auto written = files_.PutInPlace({a.get(), p.get()});
    EXPECT_NE(files_.CopyFiles({{written[0].get(), ""}, {written[1].get(), ""}}, "C:\\BOARD"),
              CopyResult::Failed);
  }
};

TEST_F(UnchangedFilesTest, OnlyTheFilesThatChangeAreReplaced) {
  dir_.MakeDirectory("board");
  // Several blocks long, so that the comparison goes on as the file is written.
  const std::string ansi(3 * HostOutputFile::kBlockSize + 77, 'a');
  const std::string plain = std::string(HostOutputFile::kBlockSize + 5, 'p') + "end";
  Deliver(ansi, plain);
  const std::string files[] = {dir_ / "NEWS.ANS", dir_ / "NEWS.ASC", dir_ / "board/NEWS.ANS",
                               dir_ / "board/NEWS.ASC"};
  Identity before[4];
  for (int i = 0; i < 4; ++i) before[i] = Aged(files[i]);

  Deliver(ansi, plain);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Now(files[i]), before[i]) << files[i];
  EXPECT_EQ(ListHostDirectory(dir_.path()), "NEWS.ANS NEWS.ASC board");
  EXPECT_EQ(ListHostDirectory(dir_ / "board"), "NEWS.ANS NEWS.ASC");

  // The last byte of NEWS.ASC differs: it alone is replaced, in both directories.
  const std::string changed = plain.substr(0, plain.size() - 1) + "D";
  Deliver(ansi, changed);
  EXPECT_EQ(Now(files[0]), before[0]);
  EXPECT_EQ(Now(files[2]), before[2]);
  EXPECT_NE(Now(files[1]), before[1]);
  EXPECT_NE(Now(files[3]), before[3]);
  EXPECT_TRUE(ReadHostFile(files[1]) == changed);
  EXPECT_TRUE(ReadHostFile(files[3]) == changed);
  // A file that is longer, or missing, is written anew.
  unlink(files[2].c_str());
  Deliver(ansi + "x", changed);
  EXPECT_NE(Now(files[0]), before[0]);
  EXPECT_TRUE(ReadHostFile(files[2]) == ansi + "x");
}

}  // namespace
}  // namespace bbs
