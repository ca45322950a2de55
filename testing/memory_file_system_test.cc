// The disk in memory that the tests and fuzzers run the programs on: it must answer as the host
// file system does wherever the programs can tell, or their tests would check another program.
#include "testing/memory_file_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/run_error.h"
#include "testing/error_of.h"
#include "testing/forwarding_file_system.h"

namespace bbs {
namespace {

std::string ReadAll(InputFile& file) {
  std::string text;
  char buffer[7];
  for (size_t n; (n = file.Read(buffer, sizeof buffer)) > 0;) text.append(buffer, n);
  return text;
}

// One file is written in lower case with slashes and read back under four spellings: two from the
// current directory, one from the root of the drive, one whole. Key must fold them all to the key
// under which files holds the content.
TEST(MemoryFileSystemTest, AnySpellingOfAPathNamesTheSameFile) {
  MemoryFileSystem disk;
  disk.ReplaceFile("c:/work/news.txt", "news");
  EXPECT_EQ(disk.files.count("C:\\WORK\\NEWS.TXT"), 1u);
  disk.ChangeDirectory("C:\\WORK\\");
  EXPECT_EQ(disk.CurrentDirectory(), "C:\\WORK");
  for (const char* path : {"NEWS.TXT", "news.txt", "\\WORK\\NEWS.TXT", "C:\\Work\\News.Txt"}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(disk.Key(path), "C:\\WORK\\NEWS.TXT");
    EXPECT_EQ(ReadAll(*disk.OpenInput(path)), "news");
  }
  EXPECT_EQ(disk.Key("C:"), "C:");
  EXPECT_EQ(disk.Key("C:\\"), "C:");
  // Only OpenInput adds to opened: the four reads count, while the write and the calls of Key do
  // not.
  EXPECT_EQ(disk.opened.size(), 4u);
}

// With only the directories it was given, the disk fails as the host does.
TEST(MemoryFileSystemTest, MissingPlacesFailWithTheHostsNumbers) {
  MemoryFileSystem disk;
  disk.everyDirectoryExists = false;
  disk.AddDirectory("C:\\BBS");
  disk.PutFile("C:\\BBS\\BRAVIK.CFG", "cfg");
  // The cases run in order on one disk, and the last two build on each other: OUT has to be made
  // before it can be entered. nullopt marks a call that must succeed.
  const struct {
    const char* what;
    std::function<void()> call;
    std::optional<ErrorCode> code;
  } cases[] = {
      {"a missing file", [&] { disk.OpenInput("C:\\BBS\\NEWS.TXT"); }, ErrorCode::FileNotFound},
      {"a missing directory on the way", [&] { disk.OpenInput("C:\\GONE\\NEWS.TXT"); },
       ErrorCode::PathNotFound},
      {"another drive", [&] { disk.OpenInput("D:\\NEWS.TXT"); }, ErrorCode::DeviceUnavailable},
      {"a directory read as a file", [&] { disk.OpenInput("C:\\BBS"); },
       ErrorCode::PathFileAccessError},
      {"a file in a missing directory", [&] { disk.ReplaceFile("C:\\GONE\\X", ""); },
       ErrorCode::PathNotFound},
      {"a file in a directory's place", [&] { disk.CreateOutput("C:\\BBS"); },
       ErrorCode::PathFileAccessError},
      {"a directory that exists", [&] { disk.MakeDirectory("C:\\BBS"); },
       ErrorCode::PathFileAccessError},
      {"a directory in a file's place", [&] { disk.MakeDirectory("C:\\BBS\\BRAVIK.CFG"); },
       ErrorCode::PathFileAccessError},
      {"a directory without its parent", [&] { disk.MakeDirectory("C:\\A\\B"); },
       ErrorCode::PathNotFound},
      {"into a missing directory", [&] { disk.ChangeDirectory("C:\\GONE"); },
       ErrorCode::PathNotFound},
      {"deleting a missing file", [&] { disk.DeleteFile("C:\\BBS\\NEWS.TXT"); },
       ErrorCode::FileNotFound},
      {"a directory made", [&] { disk.MakeDirectory("c:\\bbs\\out"); }, std::nullopt},
      {"into the directory made", [&] { disk.ChangeDirectory("C:\\BBS\\OUT"); }, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ErrorOf(c.call), c.code);
  }
  // Entering C:\BBS\OUT found the directory made as c:\bbs\out, because both give one key.
  EXPECT_EQ(disk.CurrentDirectory(), "C:\\BBS\\OUT");
}

// What the contract suite cannot see: the disk's own records and limits (file_system_contract_test
// holds the rest against the host's file system).
TEST(MemoryFileSystemTest, ANewFileReachesFilesWhenPutInPlaceAndIsNoted) {
  MemoryFileSystem disk;
  disk.room["C:\\NEWS.ASC"] = 5;
  auto ansi = disk.CreateOutput("C:\\NEWS.ANS");
  ansi->Write("rows");
  ansi->Close();
  // count looks without adding; files[...] would create an empty entry and spoil the check.
  EXPECT_EQ(disk.files.count("C:\\NEWS.ANS"), 0u) << "not before PutInPlace";
  disk.PutInPlace(*ansi);
  EXPECT_EQ(disk.files["C:\\NEWS.ANS"], "rows");
  EXPECT_EQ(disk.committed, std::vector<std::string>{"C:\\NEWS.ANS"});

  auto plain = disk.CreateOutput("C:\\NEWS.ASC");
  plain->Write("abc");
  EXPECT_EQ(ErrorOf([&] { plain->Write("defg"); }), ErrorCode::DiskFull);
  // Dropped without PutInPlace, the half-written file never reaches files.
  plain.reset();
  EXPECT_EQ(disk.files.count("C:\\NEWS.ASC"), 0u);

  disk.readOnly.insert("C:\\NEWS.ANS");
  EXPECT_EQ(ErrorOf([&] { disk.CreateOutput("C:\\NEWS.ANS"); }), ErrorCode::PathFileAccessError);
  EXPECT_EQ(ErrorOf([&] { disk.ReplaceFile("C:\\NEWS.ANS", ""); }), ErrorCode::PathFileAccessError);
  EXPECT_EQ(disk.files["C:\\NEWS.ANS"], "rows");
}

// A new file at path, put in place.
std::unique_ptr<WrittenFile> Written(FileSystem& disk, const std::string& path,
                                     const std::string& content) {
  auto output = disk.CreateOutput(path);
  output->Write(content);
  output->Close();
  // The output dies on return; the written file holds its own bytes, so the caller may keep it and
  // copy from it later.
  return disk.PutInPlace(*output);
}

TEST(MemoryFileSystemTest, CopiesAreBothOrNeither) {
  MemoryFileSystem disk;
  const auto ansi = Written(disk, "C:\\WORK\\NEWS.ANS", "ansi");
  const auto plain = Written(disk, "C:\\WORK\\NEWS.ASC", "plain");
  // The copies hold bare pointers, so ansi and plain must live as long as both is used. An empty
  // name means the written file's own name.
  const std::vector<FileCopy> both = {{ansi.get(), ""}, {plain.get(), ""}};
  EXPECT_EQ(disk.CopyFiles(both, "C:\\BBS\\"), CopyResult::Delivered);
  EXPECT_EQ(disk.files["C:\\BBS\\NEWS.ANS"], "ansi");
  EXPECT_EQ(disk.files["C:\\BBS\\NEWS.ASC"], "plain");
  // Each target is the written file itself, so nothing is copied; the lower-case directory gives
  // the same key.
  EXPECT_EQ(disk.CopyFiles(both, "c:\\work"), CopyResult::SameFile);

  // Only the second target is refused. The first has passed its checks by then, so its absence
  // below shows that CopyFiles writes nothing until the whole list is cleared.
  disk.readOnly.insert("C:\\BOARD\\NEWS.ASC");
  EXPECT_EQ(disk.CopyFiles(both, "C:\\BOARD"), CopyResult::Failed);
  EXPECT_EQ(disk.files.count("C:\\BOARD\\NEWS.ANS"), 0u);

  disk.everyDirectoryExists = false;
  EXPECT_EQ(disk.CopyFiles(both, "C:\\NOWHERE"), CopyResult::Failed);
  // Here Key throws for the drive, and CopyFiles turns that into Failed rather than letting it
  // out.
  EXPECT_EQ(disk.CopyFiles(both, "D:\\"), CopyResult::Failed);
}

TEST(MemoryFileSystemTest, AHeldDirectoryCannotBeClaimed) {
  MemoryFileSystem disk;
  disk.ClaimWorkingDirectory("C:\\WORK\\", DirectoryUser::Generator);
  EXPECT_EQ(disk.claimed, std::vector<std::string>{"C:\\WORK\\"});
  // The same directory was claimed a moment ago without trouble: the flag alone decides, not the
  // list of claims.
  disk.heldElsewhere = true;
  EXPECT_EQ(ErrorOf([&] { disk.ClaimWorkingDirectory("C:\\WORK\\", DirectoryUser::Editor); }),
            ErrorCode::PathFileAccessError);
}

// A fault double overrides one call; every other call reaches the wrapped file system.
TEST(ForwardingFileSystemTest, PassesEveryCallOn) {
  MemoryFileSystem disk;
  disk.everyDirectoryExists = false;
  class RefusedDelete : public ForwardingFileSystem {
   public:
    using ForwardingFileSystem::ForwardingFileSystem;
    void DeleteFile(const std::string&) override { throw RunError(ErrorCode::PathFileAccessError); }
  } files(disk);

  files.MakeDirectory("C:\\BBS");
  files.ChangeDirectory("C:\\BBS");
  EXPECT_EQ(files.CurrentDirectory(), "C:\\BBS");
  // A relative name: it lands in C:\BBS only if the ChangeDirectory above reached the disk.
  files.ReplaceFile("BRAVIK.CFG", "cfg");
  // PutInPlace accepts only files of the disk itself, so the wrapper has to pass the output
  // through unwrapped both ways.
  const auto written = Written(files, "NEWS.ANS", "ansi");
  EXPECT_EQ(ReadAll(*files.OpenInput("BRAVIK.CFG", InputKind::SettingsFile)), "cfg");
  EXPECT_EQ(files.CopyFiles({{written.get(), ""}}, "C:\\"), CopyResult::Delivered);
  files.ClaimWorkingDirectory("C:\\BBS\\", DirectoryUser::Editor);
  // The file exists, so without the override the delete would succeed; the content checked below
  // shows that the disk was not asked.
  EXPECT_EQ(ErrorOf([&] { files.DeleteFile("BRAVIK.CFG"); }), ErrorCode::PathFileAccessError);

  EXPECT_EQ(disk.files["C:\\BBS\\BRAVIK.CFG"], "cfg");
  EXPECT_EQ(disk.files["C:\\NEWS.ANS"], "ansi");
  EXPECT_EQ(disk.opened, std::vector<std::string>{"BRAVIK.CFG"});
  EXPECT_EQ(disk.claimed, std::vector<std::string>{"C:\\BBS\\"});
  EXPECT_EQ(ErrorOf([&] { files.ChangeDirectory("C:\\GONE"); }), ErrorCode::PathNotFound);
}

}  // namespace
}  // namespace bbs
