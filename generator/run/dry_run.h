// What a dry run (bravik --check, --preview) puts in place of the screen, the printer and the
// bulletin files: it makes the bulletin in memory, draws no title screen, opens no printer and
// writes no file; its warnings and errors go to standard error as a run's do.
#ifndef GENERATOR_RUN_DRY_RUN_H_
#define GENERATOR_RUN_DRY_RUN_H_

#include <cstddef>
#include <string_view>

#include "host/files/file_system.h"
#include "host/printer/printer.h"
#include "screen/console.h"

namespace bbs {

// A screen that nobody sees: the status texts and messages of the run go nowhere.
class UnseenConsole : public Console {
 public:
  void StreamText(std::string_view, int, int) override {}
  void StreamLineEnd() override {}
  void EnterGridMode() override {}
  void Show(const ScreenGrid&, const CursorState&) override {}
  InputStatus WaitForInput(int) override { return InputStatus::End; }
  unsigned char ReadByte() override { return 0; }
  void Bell() override {}
  void Sleep(int) override {}
  void Finish(const ScreenGrid&, const CursorState&) override {}
};

// No printer: a dry run echoes nothing.
class NoPrinter : public Printer {
 public:
  void Write(std::string_view, bool) override {}
  void Flush() override {}
};

// A bulletin file that is never written: its bytes are counted as they come and dropped (a
// preview's NEWS.ANS goes to the terminal instead: preview_file.h), so that a bulletin of any
// size costs no memory.
class UnwrittenFile : public OutputFile {
 public:
  void Write(std::string_view bytes) override { written_ += bytes.size(); }
  void Close() override {}
  // How many bytes a run would have written into the file.
  size_t bytes() const { return written_; }

 private:
  size_t written_ = 0;
};

}  // namespace bbs

#endif  // GENERATOR_RUN_DRY_RUN_H_
