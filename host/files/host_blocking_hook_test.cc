// The hook that the host file system and the host printer run before each step that can make
// the program wait, so that the screen shows what is waited on: it runs before the step, not
// after it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/files/host_file_handles.h"
#include "host/files/host_file_system.h"
#include "host/printer/host_printer.h"
#include "testing/host_file_system_fixture.h"

namespace bbs {
namespace {

// The size of a host file, or of the new file being written under a temporary name beside it
// (".~NAME..."); -1 when neither is there.
long long SizeOf(const std::string& path) {
  struct stat info;
  if (stat(path.c_str(), &info) == 0) return static_cast<long long>(info.st_size);
  const std::filesystem::path target(path);
  const std::string temporary_prefix = ".~" + target.filename().string();
  for (const auto& entry : std::filesystem::directory_iterator(target.parent_path())) {
    if (entry.path().filename().string().rfind(temporary_prefix, 0) == 0) {
      return static_cast<long long>(entry.file_size());
    }
  }
  return -1;
}

class BlockingHookTest : public HostFileSystemTest {
 protected:
  // What the hook saw of watched_ at each of its calls.
  std::vector<long long> seen_;
  std::string watched_;
  HostFileSystem hooked_{env_, [this] { seen_.push_back(SizeOf(watched_)); }};
  HostPrinter hookedPrinter_{env_, [this] { seen_.push_back(SizeOf(watched_)); }};
};

TEST_F(BlockingHookTest, RunsBeforeEachStepThatCanWait) {
  struct Step {
    const char* what;
    std::string watched;
    std::function<void()> step;
    long long sizeSeen;  // the watched file as the hook sees it
  };
  dir_.Write("NEWS.TXT", "news");
  dir_.MakeDirectory("board");
  std::string printer = dir_.Write("lp", "");
  env_.Set("BRAVIK_PRINTER", printer);
  std::unique_ptr<OutputFile> ansi;
  const std::string block(HostOutputFile::kBlockSize, 'x');
  const Step steps[] = {
      {"opening a file to read", dir_ / "NEWS.TXT", [&] { hooked_.OpenInput("C:\\NEWS.TXT"); }, 4},
      {"creating a file", dir_ / "NEWS.ANS", [&] { ansi = hooked_.CreateOutput("C:\\NEWS.ANS"); },
       -1},
      {"writing a block of it", dir_ / "NEWS.ANS",
       [&] {
         ansi->Write(block);
         ansi->Write("y");
       },
       0},
      {"closing it (the last block)", dir_ / "NEWS.ANS", [&] { ansi->Close(); },
       static_cast<long long>(block.size())},
      {"replacing a file", dir_ / "BRAVIK.CFG", [&] { hooked_.ReplaceFile("C:\\BRAVIK.CFG", "c"); },
       -1},
      {"a printer write", printer,
       [&] {
         hookedPrinter_.Write("line", true);
         hookedPrinter_.Flush();
       },
       0},
      {"a copy", dir_ / "board/NEWS.ANS",
       [&] {
         hooked_.CopyFiles({{hooked_.PutInPlace(*ansi).get(), ""}}, "C:\\BOARD");
       },
       -1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    watched_ = step.watched;
    seen_.clear();
    step.step();
    ASSERT_FALSE(seen_.empty()) << "the hook did not run";
    EXPECT_EQ(seen_.front(), step.sizeSeen);
  }
}

}  // namespace
}  // namespace bbs
