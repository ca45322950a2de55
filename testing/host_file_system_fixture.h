// What the host file system tests share: a scratch drive C:.
#ifndef TESTING_HOST_FILE_SYSTEM_FIXTURE_H_
#define TESTING_HOST_FILE_SYSTEM_FIXTURE_H_

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <functional>
#include <memory>
#include <string>

#include "host/files/host_file_system.h"
#include "host/run_error.h"
#include "testing/error_of.h"
#include "testing/host_test_directory.h"
#include "testing/map_environment.h"

namespace bbs {

// Drive C: is a fresh scratch directory; no other drive is mapped.
class HostFileSystemTest : public ::testing::Test {
 protected:
  HostFileSystemTest() { env_.Set("BRAVIK_DRIVE_C", dir_.path()); }

  // A small file system of its own below the scratch directory (root may mount one); false when
  // the host does not allow it.
  bool MountTmpfs(const std::string& relative, const char* options) {
    std::string target = dir_.MakeDirectory(relative);
    if (mount("tmpfs", target.c_str(), "tmpfs", 0, options) != 0) return false;
    mounts_.push_back(target);
    return true;
  }
  bool RemountReadOnly(const std::string& relative) {
    return mount("tmpfs", (dir_ / relative).c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }

  // A new file at dos_path written through the file system and put in place: what a run writes.
  std::unique_ptr<WrittenFile> WriteThrough(const std::string& dos_path,
                                            const std::string& content) {
    auto out = files_.CreateOutput(dos_path);
    out->Write(content);
    out->Close();
    return files_.PutInPlace(*out);
  }

  ~HostFileSystemTest() override {
    for (const std::string& target : mounts_) umount2(target.c_str(), MNT_DETACH);
  }

  HostTestDirectory dir_;
  MapEnvironment env_;
  HostFileSystem files_{env_};
  std::vector<std::string> mounts_;
};

}  // namespace bbs

#endif  // TESTING_HOST_FILE_SYSTEM_FIXTURE_H_
