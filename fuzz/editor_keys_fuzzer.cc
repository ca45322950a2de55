// The configuration editor under any keyboard input: the bytes go through the key decoder alone,
// then drive a whole editor run on the grid over a drive C: in memory holding a valid BRAVIK.CFG.
//
// Input: byte 1 sets the start (bit 0: the /CREATE argument; bit 1: the configured copy directory
// is one that exists, not the default), the rest are the key bytes.
//
// What must hold: the decoder turns bytes into keys of the keyboard's two forms (one character,
// or code 0 and a scan code) and never stalls; the editor ends (the input runs out at the latest)
// with status 0 or 1; whenever it waits for a key the cursor is on the grid, every cell holds a
// colour of the text mode, and an open copy directory field shows at most 32 typed characters,
// then the mark, then filler; a saved copy directory is the loaded one or at most 255 characters.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "common/news_config.h"
#include "config_editor/directory_entry.h"
#include "config_editor/editor_driver.h"
#include "screen/console.h"
#include "screen/key_decoder.h"
#include "screen/text_screen.h"
#include "testing/map_environment.h"
#include "testing/memory_file_system.h"
#include "testing/memory_printer.h"

namespace bbs {
namespace {

constexpr char kConfigPath[] = "C:\\BBS\\BRAVIK.CFG";
constexpr char kExistingBoard[] = "C:\\BOARD";

// The copy directory field: row 9, columns 42 to 74; its mark is code 22 in colour 31.
constexpr int kFieldRow = 9;
constexpr int kFieldFirst = 42;
constexpr int kFieldLast = 74;
constexpr uint8_t kMark = 22;

[[noreturn]] void Fail(const char* what, long detail = 0) {
  std::fprintf(stderr, "editor_keys_fuzzer: %s (%ld)\n", what, detail);
  std::abort();
}

// A keyboard that plays the bytes back and then ends; each wait for input may run a check.
class BytesConsole : public Console {
 public:
  explicit BytesConsole(std::string_view bytes) : bytes_(bytes) {}
  void SetCheck(const TextScreen* screen) { screen_ = screen; }

  void StreamText(std::string_view, int, int) override {}
  void StreamLineEnd() override {}
  void EnterGridMode() override {}
  void Show(const ScreenGrid&, const CursorState& cursor) override {
    if (cursor.row < 1 || cursor.row > kScreenRows || cursor.column < 1 ||
        cursor.column > kScreenColumns) {
      Fail("the shown cursor is off the grid", cursor.row * 100 + cursor.column);
    }
  }
  InputStatus WaitForInput(int) override {
    if (screen_ != nullptr) CheckScreen(*screen_);
    return pos_ < bytes_.size() ? InputStatus::Ready : InputStatus::End;
  }
  unsigned char ReadByte() override { return static_cast<unsigned char>(bytes_[pos_++]); }
  void Bell() override {}
  void Sleep(int) override {}
  void Finish(const ScreenGrid&, const CursorState&) override {}

 private:
  static void CheckScreen(const TextScreen& screen) {
    if (screen.cursorRow() < 1 || screen.cursorRow() > kScreenRows || screen.cursorColumn() < 1 ||
        screen.cursorColumn() > kScreenColumns) {
      Fail("the cursor is off the grid", screen.cursorRow() * 100 + screen.cursorColumn());
    }
    const ScreenGrid& grid = screen.grid();
    for (int row = 1; row <= kScreenRows; ++row) {
      for (int column = 1; column <= kScreenColumns; ++column) {
        const Cell& cell = grid.at(row, column);
        if (cell.fore > 31 || cell.back > 7) Fail("a cell holds no text-mode colour", row);
      }
    }
    if (grid.RowText(8).substr(kFieldFirst - 1, 19) == "Directory to copy: ") CheckField(grid);
  }

  // Typed characters, the mark, then filler: the mark stands in the field, so at most 32
  // characters come before it.
  static void CheckField(const ScreenGrid& grid) {
    int mark = 0;
    for (int column = kFieldFirst; column <= kFieldLast; ++column) {
      const Cell& cell = grid.at(kFieldRow, column);
      if (cell.ch == kMark && cell.fore == 31) {
        mark = column;
        break;
      }
    }
    if (mark == 0) Fail("the directory field lost its mark");
    for (int column = mark + 1; column <= kFieldLast; ++column) {
      const Cell& cell = grid.at(kFieldRow, column);
      if (cell.ch != '_' || cell.fore != 8) Fail("a character beyond the mark", column);
    }
  }

  std::string_view bytes_;
  size_t pos_ = 0;
  const TextScreen* screen_ = nullptr;
};

bool IsKeyOfTheKeyboard(const std::string& key) {
  if (key.size() == 1) return key[0] != '\0' && key[0] != '\n' && key[0] != '\x7F';
  return key.size() == 2 && key[0] == '\0' && key[1] != '\0';
}

void DecodeAlone(std::string_view bytes) {
  BytesConsole console(bytes);
  KeyDecoder decoder(console);
  size_t polls = 0;
  while (!decoder.Ended()) {
    const std::string key = decoder.Poll();
    if (!key.empty() && !IsKeyOfTheKeyboard(key)) Fail("a key of no keyboard", key.size());
    // Every key takes at least one byte, and one empty poll tells the input has ended.
    if (++polls > bytes.size() + 2) Fail("the decoder stalls", static_cast<long>(polls));
  }
}

// The editor writes one value a line, and no typed character is a line end.
std::string SeventhLine(const std::string& file) {
  size_t start = 0;
  for (int line = 1; line < 7; ++line) {
    start = file.find("\r\n", start);
    if (start == std::string::npos) Fail("BRAVIK.CFG lost its lines");
    start += 2;
  }
  return file.substr(start, file.find("\r\n", start) - start);
}

}  // namespace
}  // namespace bbs

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace bbs;
  if (size < 1) return 0;
  const unsigned char start = data[0];
  const std::string_view keys(reinterpret_cast<const char*>(data) + 1, size - 1);
  DecodeAlone(keys);

  NewsConfig config = DefaultNewsConfig();
  if (start & 2) config.value(ConfigValue::CopyDirectory) = kExistingBoard;
  // Drive C: alone, with only the directories it is given: the editor checks and makes its copy
  // directory.
  MemoryFileSystem disk;
  disk.everyDirectoryExists = false;
  disk.AddDirectory("C:\\BBS");
  disk.AddDirectory(kExistingBoard);
  disk.PutFile(kConfigPath, FormatNewsConfig(config));
  MapEnvironment environment;
  environment.Set("BRAVIK", "C:\\BBS");

  BytesConsole console(keys);
  std::vector<std::string> args;
  if (start & 1) args.push_back("/CREATE");
  TextScreen screen(console);
  console.SetCheck(&screen);
  MemoryPrinter printer;
  const int status = RunEditor(screen, disk, printer, ProgramContext(environment, args));
  if (status != 0 && status != 1) Fail("the editor ended with another status", status);

  const std::string* saved = disk.File(kConfigPath);
  if (saved == nullptr) Fail("BRAVIK.CFG disappeared");
  const std::string directory = SeventhLine(*saved);
  if (directory != config.copyDirectory() && directory.size() > kDirectoryLimit) {
    Fail("a saved copy directory longer than the field", static_cast<long>(directory.size()));
  }
  return 0;
}
