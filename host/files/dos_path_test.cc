#include "host/files/dos_path.h"

#include <gtest/gtest.h>

#include "testing/host_test_directory.h"
#include "testing/map_environment.h"

namespace bbs {
namespace {

class DosPathTest : public ::testing::Test {
 protected:
  DosPathTest() {
    env_.Set("BRAVIK_DRIVE_C", dir_.path());
    env_.Set("BRAVIK_DRIVE_D", dir_.path() + "/");
  }

  HostPath Resolve(const std::string& dos_path) { return DosPathResolver(env_).Resolve(dos_path); }

  HostTestDirectory dir_;
  MapEnvironment env_;
};

TEST_F(DosPathTest, FindsNamesRegardlessOfCase) {
  dir_.Write("Bbs/News/news.txt", "x");
  // Both separators, any case, the drive with or without a trailing slash in its variable.
  for (const char* dos :
       {"C:\\BBS\\NEWS\\NEWS.TXT", "c:/bbs/news/News.Txt", "D:\\bBs/NEWS\\news.TXT"}) {
    HostPath host = Resolve(dos);
    EXPECT_EQ(host.path, dir_ / "Bbs/News/news.txt") << dos;
    EXPECT_EQ(host.directory, dir_ / "Bbs/News") << dos;
    EXPECT_EQ(host.name, "news.txt") << dos;
    EXPECT_FALSE(host.directoryMissing) << dos;
  }
}

TEST_F(DosPathTest, ExactNameWinsThenFirstInByteOrder) {
  dir_.Write("news.txt", "a");
  dir_.Write("NEWS.TXT", "b");
  dir_.Write("News.txt", "c");
  EXPECT_EQ(Resolve("C:\\News.txt").name, "News.txt");
  EXPECT_EQ(Resolve("C:\\news.txt").name, "news.txt");
  // No exact match: "NEWS.TXT" < "News.txt" < "news.txt" as bytes.
  EXPECT_EQ(Resolve("C:\\nEWS.TXT").name, "NEWS.TXT");
}

TEST_F(DosPathTest, NewNameIsKeptAsGiven) {
  dir_.MakeDirectory("news");
  HostPath host = Resolve("C:\\NEWS\\New.Ans");
  EXPECT_EQ(host.path, dir_ / "news/New.Ans");
  EXPECT_FALSE(host.directoryMissing);
}

TEST_F(DosPathTest, MissingDirectoryOnTheWayIsMarked) {
  HostPath host = Resolve("C:\\NOWHERE\\Sub\\NEWS.TXT");
  EXPECT_TRUE(host.directoryMissing);
  EXPECT_EQ(host.path, dir_ / "NOWHERE/Sub/NEWS.TXT");
}

TEST_F(DosPathTest, DriveAloneIsItsDirectory) {
  for (const char* dos : {"C:", "C:\\", "c:/"}) {
    HostPath host = Resolve(dos);
    EXPECT_EQ(host.path, dir_.path()) << dos;
    EXPECT_TRUE(host.name.empty()) << dos;
  }
}

TEST_F(DosPathTest, UnmappedDriveIsUnavailable) {
  EXPECT_TRUE(Resolve("E:\\NEWS.TXT").driveUnavailable);
  EXPECT_TRUE(Resolve("e:").driveUnavailable);
  EXPECT_FALSE(Resolve("C:\\NEWS.TXT").driveUnavailable);
}

TEST_F(DosPathTest, AbsoluteAndRelativeHostPaths) {
  dir_.Write("Sub/file", "x");
  EXPECT_EQ(Resolve(dir_ / "Sub/file").path, dir_ / "Sub/file");
  // An upper-cased host path, as the working directory from BRAVIK is, still finds its files.
  std::string upper = dir_.path();
  for (char& ch : upper) ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
  EXPECT_EQ(Resolve(upper + "\\SUB\\FILE").path, dir_ / "Sub/file");

  HostPath bare = Resolve("NEWS.ANS");
  EXPECT_EQ(bare.directory, ".");
  EXPECT_EQ(bare.name, "NEWS.ANS");
  EXPECT_EQ(Resolve("").path, ".");
}

TEST_F(DosPathTest, ParentNeverClimbsAboveARoot) {
  dir_.Write("x/file", "x");
  dir_.MakeDirectory("a/b");
  // A mapped drive's root is as far up as ".." goes, as on DOS.
  for (const char* dos : {"C:\\..\\..\\x\\file", "C:\\a\\..\\..\\x\\file", "c:/a/b/../../../x/file",
                          "C:\\.\\x\\.\\file", "D:\\..\\x\\file"}) {
    EXPECT_EQ(Resolve(dos).path, dir_ / "x/file") << dos;
  }
  for (const char* dos : {"C:\\..", "C:\\a\\b\\..\\.."}) {
    HostPath host = Resolve(dos);
    EXPECT_EQ(host.path, dir_.path()) << dos;
    EXPECT_TRUE(host.name.empty()) << dos;
  }
  EXPECT_EQ(Resolve("C:\\a\\..\\x").directory, dir_.path());
  EXPECT_EQ(Resolve("C:\\a\\..\\x").name, "x");
  // The host's root likewise; a relative path still reaches above the current directory.
  EXPECT_EQ(Resolve("\\..\\..").path, "/");
  EXPECT_EQ(Resolve("..\\..\\NEWS.TXT").path, "../../NEWS.TXT");
  EXPECT_EQ(Resolve("a\\..\\..\\NEWS.TXT").path, "../NEWS.TXT");
  // A missing directory is not made good by climbing out of it.
  EXPECT_TRUE(Resolve("C:\\NOWHERE\\..\\x").directoryMissing);
}

// The working directory as BRAVIK spells it, and as the programs hold it: in upper case.
class WorkingDirectorySpellingTest : public DosPathTest {
 protected:
  static std::string Upper(std::string text) {
    for (char& ch : text) ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 32 : ch);
    return text;
  }
};

TEST_F(WorkingDirectorySpellingTest, BravikAsWrittenWinsOverAnotherCase) {
  // "BBSNEWS" comes first in byte order, so without BRAVIK's spelling it would be taken.
  dir_.Write("x/bbsnews/NEWS.TXT", "mine");
  dir_.Write("x/BBSNEWS/NEWS.TXT", "someone else's");
  EXPECT_EQ(Resolve(Upper(dir_ / "x/bbsnews") + "\\NEWS.TXT").path, dir_ / "x/BBSNEWS/NEWS.TXT");

  struct Case {
    std::string bravik;
    std::string dos;  // a path below the working directory, as the programs build it
    std::string host;
  };
  const Case kCases[] = {
      {dir_ / "x/bbsnews", Upper(dir_ / "x/bbsnews") + "\\NEWS.TXT", dir_ / "x/bbsnews/NEWS.TXT"},
      {dir_ / "x/bbsnews/", Upper(dir_ / "x/bbsnews") + "\\", dir_ / "x/bbsnews"},
      {"c:\\x\\bbsnews", "C:\\X\\BBSNEWS\\NEWS.TXT", dir_ / "x/bbsnews/NEWS.TXT"},
      {"c:/x/bbsnews", "C:\\X\\BBSNEWS\\OUT", dir_ / "x/bbsnews/OUT"},
      // Another drive, or a path that leaves the working directory's way, is looked up as given.
      {"d:\\x\\bbsnews", "C:\\X\\BBSNEWS\\NEWS.TXT", dir_ / "x/BBSNEWS/NEWS.TXT"},
      {"c:\\x\\bbsnews", "C:\\Y\\BBSNEWS\\NEWS.TXT", dir_ / "Y/BBSNEWS/NEWS.TXT"},
      // A copy directory written as it stands on disk, beside its case twin that BRAVIK names,
      // is that directory, not the working directory.
      {dir_ / "x/BBSNEWS", dir_ / "x/bbsnews", dir_ / "x/bbsnews"},
      {dir_ / "x/BBSNEWS", dir_ / "x/bbsnews/NEWS.ANS", dir_ / "x/bbsnews/NEWS.ANS"},
      {"c:\\x\\BBSNEWS", "c:\\x\\bbsnews", dir_ / "x/bbsnews"},
      {"c:\\x\\bbsnews", "c:\\x\\BBSNEWS", dir_ / "x/BBSNEWS"},
  };
  for (const Case& c : kCases) {
    env_.Set("BRAVIK", c.bravik);
    EXPECT_EQ(Resolve(c.dos).path, c.host) << c.bravik << " " << c.dos;
  }
}

TEST_F(WorkingDirectorySpellingTest, BravikBeyondCodePage437IsFoundAsWritten) {
  // The programs show "日本" as "??"; the host still finds the directory BRAVIK names.
  dir_.Write("日本/NEWS.TXT", "x");
  dir_.Write("été/NEWS.TXT", "x");
  env_.Set("BRAVIK", "c:\\日本");
  EXPECT_EQ(Resolve("C:\\??\\NEWS.TXT").path, dir_ / "日本/NEWS.TXT");
  env_.Set("BRAVIK", "C:\\été");
  EXPECT_EQ(Resolve("C:\\\x82T\x82\\NEWS.TXT").path, dir_ / "été/NEWS.TXT");
}

TEST_F(DosPathTest, Code437NamesAreUtf8OnTheHost) {
  // Each CP437 letter that has both cases, in capitals as DOS, finds the small form on the host
  // and the other way round.
  const struct {
    const char* dos;
    const char* host;
  } kPairs[] = {
      {"CAF\x90", "café"}, {"\x8E", "ä"}, {"\x80", "ç"}, {"\xA5", "ñ"},
      {"\x8F", "å"},       {"\x92", "æ"}, {"\x99", "ö"}, {"\x9A", "ü"},
      {"caf\x82", "CAFÉ"}, {"\x84", "Ä"}, {"\x81", "Ü"},
  };
  for (const auto& pair : kPairs) {
    HostTestDirectory dir;
    env_.Set("BRAVIK_DRIVE_E", dir.path());
    dir.MakeDirectory(pair.host);
    EXPECT_EQ(Resolve(std::string("E:\\") + pair.dos).path, dir / pair.host) << pair.host;
  }
  // A letter DOS has in one case only keeps to it; a byte that is not UTF-8 matches nothing.
  dir_.MakeDirectory("À");
  dir_.MakeDirectory("\xE9t\xE9");
  EXPECT_EQ(Resolve("C:\\\x85").name, "à");
  EXPECT_EQ(Resolve("C:\\\x82T\x82").name, "éTé");
  // A new name is given the host's spelling of its characters.
  EXPECT_EQ(Resolve("C:\\R\x82SUM\x82.TXT").path, dir_ / "RéSUMé.TXT");
}

}  // namespace
}  // namespace bbs
