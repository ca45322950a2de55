#include "host/files/delivery.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testing/error_of.h"
#include "testing/fake_output_file.h"
#include "testing/memory_file_system.h"

namespace bbs {
namespace {

class DeliveryTest : public ::testing::Test {
 protected:
  DeliveryTest() {
    disk_.files = {{"C:\\WORK\\NEWS.ANS", "old ansi"},
                   {"C:\\WORK\\NEWS.ASC", "old plain"},
                   {"C:\\WEB\\NEWS.HTM", "old page"}};
  }
  // A member written through its door, the door then dropped.
  void AddWritten(const std::string& path, const std::string& content, CopyName copy) {
    auto door = delivery_.Add(disk_.CreateOutput(path), std::move(copy));
    door->Write(content);
  }

  MemoryFileSystem disk_;
  Delivery delivery_;
};

// Every member takes its place at once; the copied ones reach the copy directory under their
// names, the others stay where they were written.
TEST_F(DeliveryTest, MembersTakeTheirPlacesTogetherAndTheCopiedOnesAreCopied) {
  AddWritten("C:\\WORK\\NEWS.ANS", "new ansi", CopyName::Own());
  AddWritten("C:\\WORK\\NEWS.ASC", "new plain", CopyName::Exact("news.msg"));
  AddWritten("C:\\WEB\\NEWS.HTM", "new page", CopyName::None());
  EXPECT_EQ(disk_.files["C:\\WORK\\NEWS.ANS"], "old ansi") << "not before PutInPlace";

  delivery_.PutInPlace(disk_);
  EXPECT_EQ(disk_.files["C:\\WORK\\NEWS.ANS"], "new ansi");
  EXPECT_EQ(disk_.files["C:\\WORK\\NEWS.ASC"], "new plain");
  EXPECT_EQ(disk_.files["C:\\WEB\\NEWS.HTM"], "new page");
  ASSERT_EQ(delivery_.written().size(), 3u);
  EXPECT_EQ(delivery_.written()[2]->path(), "C:\\WEB\\NEWS.HTM");

  EXPECT_EQ(delivery_.CopyInto(disk_, "C:\\BOARD"), CopyResult::Delivered);
  EXPECT_EQ(disk_.files["C:\\BOARD\\NEWS.ANS"], "new ansi");
  EXPECT_EQ(disk_.files["C:\\BOARD\\NEWS.MSG"], "new plain");
  EXPECT_EQ(disk_.files.count("C:\\BOARD\\NEWS.HTM"), 0u);
}

// A member that cannot be closed whole keeps every other one from its place as well.
TEST_F(DeliveryTest, AFailedCloseOfOneMemberPutsNoneInPlace) {
  FakeFileRecord failing;
  failing.failCloseWith = ErrorCode::DiskFull;
  AddWritten("C:\\WORK\\NEWS.ANS", "new ansi", CopyName::Own());
  delivery_.Add(std::make_unique<FakeOutputFile>(failing));
  AddWritten("C:\\WEB\\NEWS.HTM", "new page", CopyName::None());
  EXPECT_EQ(ErrorOf([&] { delivery_.PutInPlace(disk_); }), ErrorCode::DiskFull);
  EXPECT_EQ(disk_.files["C:\\WORK\\NEWS.ANS"], "old ansi");
  EXPECT_EQ(disk_.files["C:\\WEB\\NEWS.HTM"], "old page");
  EXPECT_TRUE(disk_.committed.empty());
}

TEST_F(DeliveryTest, NothingToCopyIsNoCopy) {
  AddWritten("C:\\WEB\\NEWS.HTM", "new page", CopyName::None());
  delivery_.PutInPlace(disk_);
  disk_.everyDirectoryExists = false;
  EXPECT_EQ(delivery_.CopyInto(disk_, "C:\\NOWHERE"), CopyResult::SameFile);
}

}  // namespace
}  // namespace bbs
