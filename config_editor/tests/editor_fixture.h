// A bravset run in-process: a scripted keyboard, the grid read back afterwards, and a temporary
// drive C: holding the working directory C:\BBS.
#ifndef CONFIG_EDITOR_TESTS_EDITOR_FIXTURE_H_
#define CONFIG_EDITOR_TESTS_EDITOR_FIXTURE_H_

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config_editor/editor_driver.h"
#include "config_editor/tests/file_call_hooks.h"
#include "host/files/host_file_system.h"
#include "screen/text_screen.h"
#include "testing/captured_diagnostics.h"
#include "testing/host_test_directory.h"
#include "testing/map_environment.h"
#include "testing/memory_printer.h"
#include "testing/scripted_console.h"
#include "text/cp437.h"

namespace bbs {

// Keys as a terminal sends them.
inline constexpr const char* kEnter = "\r";
inline constexpr const char* kEsc = "\x1B";
inline constexpr const char* kBackspace = "\x7F";
inline constexpr const char* kUp = "\x1B[A";
inline constexpr const char* kDown = "\x1B[B";
inline constexpr const char* kRight = "\x1B[C";
inline constexpr const char* kLeft = "\x1B[D";
inline constexpr const char* kF1 = "\x1BOP";

inline std::string Times(int count, const std::string& key) {
  std::string out;
  for (int i = 0; i < count; ++i) out += key;
  return out;
}

// The 53 bytes of a BRAVIK.CFG with the default colours and the copy directory C:\, as a board
// set up with drive letters has it.
inline const std::string kDefaultConfigBytes =
    "0;1;34\r\n40\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\nC:\\\r\n0;1;33\r\n44\r\n";
// The 50 bytes that /CREATE writes: the default colours, an empty copy directory.
inline const std::string kCreatedConfigBytes =
    "0;1;34\r\n40\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\n\r\n0;1;33\r\n44\r\n";

class EditorTest : public ::testing::Test {
 protected:
  EditorTest() {
    dir_.MakeDirectory("bbs");
    env_.Set("BRAVIK_DRIVE_C", dir_.path());
    env_.Set("BRAVIK", "c:\\bbs");
  }

  // Runs bravset on the keys until it ends; the keys running out end it with status 1.
  int Run(const std::string& keys, const std::vector<std::string>& args = {}) {
    console_ = std::make_unique<ScriptedConsole>(keys);
    screen_ = std::make_unique<TextScreen>(*console_);
    HostFileSystem host(env_);
    FileSystem* files = &host;
    std::unique_ptr<FileSystem> wrapper;
    if (wrapFiles_) {
      wrapper = wrapFiles_(host);
      files = wrapper.get();
    }
    MemoryPrinter printer;
    diagnostics_.lines.clear();
    const int status =
        RunEditor(*screen_, *files, printer, ProgramContext(env_, args, &diagnostics_));
    EXPECT_EQ(printer.printed, "") << "the editor printed";
    return status;
  }

  // A file below drive C:, by its host path relative to the drive's root.
  std::filesystem::path HostPath(const std::string& relative) const { return dir_ / relative; }
  void WriteFile(const std::string& relative, const std::string& bytes) const {
    dir_.Write(relative, bytes);
  }
  std::string ReadFile(const std::string& relative) const { return ReadHostFile(dir_ / relative); }
  bool Exists(const std::string& relative) const { return HostFileExists(dir_ / relative); }
  // The names in a directory below drive C:, sorted, separated by blanks.
  std::string ListDirectory(const std::string& relative) const {
    return ListHostDirectory(dir_ / relative);
  }
  void WriteDefaultConfig() const { WriteFile("bbs/BRAVIK.CFG", kDefaultConfigBytes); }
  std::string Config() const { return ReadFile("bbs/BRAVIK.CFG"); }
  std::string Scratch() const { return ReadFile("bbs/$$$TMP.BRV"); }

  using FilesWrapper = std::function<std::unique_ptr<FileSystem>(FileSystem&)>;

  // Hooked (one of the Before... file systems) with hook, in front of the disk.
  template <typename Hooked>
  static FilesWrapper Hooking(PathHook hook) {
    return [hook = std::move(hook)](FileSystem& real) -> std::unique_ptr<FileSystem> {
      return std::make_unique<Hooked>(real, hook);
    };
  }
  template <typename Hooked>
  void HookFiles(PathHook hook) {
    wrapFiles_ = Hooking<Hooked>(std::move(hook));
  }
  // Fails the call that Hooked hooks on paths ending in suffix with code.
  template <typename Hooked>
  void FailOn(std::string suffix, ErrorCode code) {
    HookFiles<Hooked>(FailPathsEndingIn(std::move(suffix), code));
  }

  // What the grid shows, as UTF-8.
  std::string Text(int row, int column, int length) const {
    std::string cp437;
    for (int c = column; c < column + length; ++c)
      cp437 += static_cast<char>(screen_->grid().at(row, c).ch);
    return Cp437ToUtf8(cp437);
  }
  std::string Row(int row) const { return Text(row, 1, 80); }
  const Cell& At(int row, int column) const { return screen_->grid().at(row, column); }
  // The foreground and background of a cell, for comparing with a pair.
  std::pair<int, int> ColorsAt(int row, int column) const {
    return {At(row, column).fore, At(row, column).back};
  }

  int Bells() const { return console_->bells(); }
  // The lines of the last run on standard error.
  const std::vector<std::string>& ErrorLines() const { return diagnostics_.lines; }
  const TextScreen& Screen() const { return *screen_; }
  const ScriptedConsole& Keyboard() const { return *console_; }

  // Drive C:, a scratch directory of its own for each test.
  HostTestDirectory dir_;
  MapEnvironment env_;
  // Set by fault tests: puts a file system in front of the real one.
  FilesWrapper wrapFiles_;
  std::unique_ptr<ScriptedConsole> console_;
  std::unique_ptr<TextScreen> screen_;
  CapturedDiagnostics diagnostics_;
};

}  // namespace bbs

#endif  // CONFIG_EDITOR_TESTS_EDITOR_FIXTURE_H_
