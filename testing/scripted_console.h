// A console for tests: keys come from a script, nothing is shown, sounds and pauses are counted.
#ifndef TESTING_SCRIPTED_CONSOLE_H_
#define TESTING_SCRIPTED_CONSOLE_H_

#include <deque>
#include <string>
#include <string_view>

#include "screen/console.h"

namespace bbs {

class ScriptedConsole : public Console {
 public:
  ScriptedConsole() = default;
  explicit ScriptedConsole(std::string key_bytes) { Type(key_bytes); }

  // Adds bytes to the keyboard script.
  void Type(std::string_view bytes) {
    for (char b : bytes) keys_.push_back(static_cast<unsigned char>(b));
  }
  // Adds a lull to the script: the next wait for input times out (a wait without limit goes on
  // to the bytes after it), as when a person pauses between two keys.
  void TypeLull() { keys_.push_back(kLull); }
  // From now on the console stands for one whose screen ends up as plain text, as a pipe's.
  void ShowAsPlainText() { showsColors_ = false; }

  void StreamText(std::string_view cp437, int, int) override { streamed_ += cp437; }
  void StreamLineEnd() override { streamed_ += '\n'; }
  void EnterGridMode() override { gridMode_ = true; }
  void Show(const ScreenGrid&, const CursorState&) override { ++shows_; }
  InputStatus WaitForInput(int timeout_ms) override;
  unsigned char ReadByte() override;
  void Bell() override { ++bells_; }
  void Sleep(int ms) override { sleptMs_ += ms; }
  bool ShowsColors() const override { return showsColors_; }
  void Finish(const ScreenGrid&, const CursorState&) override { finished_ = true; }

  int bells() const { return bells_; }
  long sleptMs() const { return sleptMs_; }
  bool gridMode() const { return gridMode_; }
  bool finished() const { return finished_; }
  int shows() const { return shows_; }
  const std::string& streamed() const { return streamed_; }
  // Key bytes not read yet (lulls not counted).
  size_t keysLeft() const;

 private:
  static constexpr int kLull = -1;

  std::deque<int> keys_;
  std::string streamed_;
  int bells_ = 0;
  long sleptMs_ = 0;
  int shows_ = 0;
  bool gridMode_ = false;
  bool finished_ = false;
  bool showsColors_ = true;
};

}  // namespace bbs

#endif  // TESTING_SCRIPTED_CONSOLE_H_
