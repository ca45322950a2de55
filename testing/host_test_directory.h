// A scratch directory on the real disk for the tests of the host file system: made fresh for each
// test, removed with everything in it afterwards.
#ifndef TESTING_HOST_TEST_DIRECTORY_H_
#define TESTING_HOST_TEST_DIRECTORY_H_

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace bbs {

class HostTestDirectory {
 public:
  HostTestDirectory() {
    char pattern[] = "/tmp/bbs_files_XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~HostTestDirectory() {
    std::error_code ignored;
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  HostTestDirectory(const HostTestDirectory&) = delete;
  HostTestDirectory& operator=(const HostTestDirectory&) = delete;

  const std::string& path() const { return path_; }
  std::string operator/(const std::string& relative) const { return path_ + "/" + relative; }

  // Writes a file below the directory, making its directories on the way.
  std::string Write(const std::string& relative, const std::string& content) const {
    std::string full = *this / relative;
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    std::ofstream(full, std::ios::binary) << content;
    return full;
  }
  std::string MakeDirectory(const std::string& relative) const {
    std::string full = *this / relative;
    std::filesystem::create_directories(full);
    return full;
  }

 private:
  std::string path_;
};

// The whole content of a host file; empty when it cannot be read.
inline std::string ReadHostFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline bool HostFileExists(const std::string& path) {
  struct stat info;
  return lstat(path.c_str(), &info) == 0;
}

// The names in a host directory, sorted.
inline std::string ListHostDirectory(const std::string& path) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path)) {
    names.insert(entry.path().filename().string());
  }
  std::string list;
  for (const std::string& name : names) list += (list.empty() ? "" : " ") + name;
  return list;
}

}  // namespace bbs

#endif  // TESTING_HOST_TEST_DIRECTORY_H_
