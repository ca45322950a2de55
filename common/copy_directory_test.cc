/*
 * Two tables of cases pin down how the text of a copy directory becomes a path: which values
 * CopyDirectoryPath puts behind the working directory, and how much WithoutTrailingSeparator takes
 * off a typed one.
 */
#include "common/copy_directory.h"

#include <gtest/gtest.h>

namespace bbs {
namespace {

// A leading separator or a drive letter with its colon keeps a value unchanged; the others are
// appended as they stand, so "..\\BOARD" keeps its dots.
TEST(CopyDirectoryTest, RelativeAndEmptyAreTakenFromTheWorkingDirectory) {
  const struct {
    const char* value;
    const char* path;
  } kCases[] = {
      {"", "/SRV/BBS\\"},
      {"FILES", "/SRV/BBS\\FILES"},
      {"..\\BOARD", "/SRV/BBS\\..\\BOARD"},
      {"\\", "\\"},
      {"/srv/board", "/srv/board"},
      {"\\BOARD", "\\BOARD"},
      {"C:\\BOARD", "C:\\BOARD"},
      {"c:", "c:"},
      {"C:BOARD", "C:BOARD"},  // a drive has one directory, its root
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(CopyDirectoryPath("/SRV/BBS\\", c.value), c.path) << c.value;
  }
}

// Doubled separators lose just one of the two.
TEST(CopyDirectoryTest, OneTrailingSeparatorIsDroppedButARootStays) {
  const struct {
    const char* typed;
    const char* kept;
  } kCases[] = {
      {"C:\\BBS\\FILES\\", "C:\\BBS\\FILES"},
      {"C:/BBS/FILES/", "C:/BBS/FILES"},
      {"FILES\\\\", "FILES\\"},
      {"FILES", "FILES"},
      {"\\", "\\"},
      {"/", "/"},
      {"C:\\", "C:\\"},
      {"c:/", "c:/"},
      {"\\\\", "\\"},
      {"C:", "C:"},
      {"1:\\", "1:"},  // no drive letter: a directory "1:"
  };
  for (const auto& c : kCases) EXPECT_EQ(WithoutTrailingSeparator(c.typed), c.kept) << c.typed;
}

}  // namespace
}  // namespace bbs
