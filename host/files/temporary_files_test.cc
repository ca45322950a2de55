/*
 * Judges the registry by which files are left on disk; its slots are process-wide, so each test
 * empties them before it ends.
 */
#include "host/files/temporary_files.h"

#include <gtest/gtest.h>

#include "testing/host_test_directory.h"

namespace bbs {
namespace {

TEST(TemporaryFilesTest, RemovesWhatIsStillRememberedAndKeepsWhatWasForgotten) {
  HostTestDirectory dir;
  std::string kept = dir.Write("kept.tmp", "a");
  std::string stray = dir.Write("stray.tmp", "b");
  RememberTemporaryFile(kept);
  RememberTemporaryFile(stray);
  ForgetTemporaryFile(kept);

  RemoveTemporaryFiles();
  EXPECT_EQ(ListHostDirectory(dir.path()), "kept.tmp");

  // The slots are free again: a later run of the registry starts empty.
  dir.Write("stray.tmp", "c");
  // A slot still marked used would unlink the new file at the same path.
  RemoveTemporaryFiles();
  EXPECT_TRUE(HostFileExists(stray));
}

TEST(TemporaryFilesTest, MoreFilesThanSlotsDoesNotOverwriteARememberedOne) {
  HostTestDirectory dir;
  // One round more than there are slots: t0 to t7 fill all eight, t8 is not remembered and so
  // survives the removal.
  for (int i = 0; i <= kMaxTemporaryFiles; ++i) {
    RememberTemporaryFile(dir.Write("t" + std::to_string(i), "x"));
  }
  RemoveTemporaryFiles();
  EXPECT_EQ(ListHostDirectory(dir.path()), "t" + std::to_string(kMaxTemporaryFiles));
}

}  // namespace
}  // namespace bbs
