// A program's own text on standard output, beside its screen: a bulletin shown as a caller's
// terminal would show it (bravik --preview).
//
// The text is code page 437; what it holds below 0x80 reaches the output as it is (a caller that
// writes a text of others to a terminal first makes its control bytes harmless), and each byte
// from 0x80 up becomes its glyph in UTF-8 when the locale's character set is UTF-8
// (nl_langinfo(CODESET)), else "?": a terminal of another character set would take the CP437
// letters for its own, and one that takes 8-bit controls 0x9B (¢) for CSI.
#ifndef HOST_PROCESS_STANDARD_OUTPUT_H_
#define HOST_PROCESS_STANDARD_OUTPUT_H_

#include <string>
#include <string_view>

namespace bbs {

class TextOutput {
 public:
  virtual ~TextOutput() = default;
  virtual void Write(std::string_view cp437) = 0;
  // The errno of the first failed write; 0 when none failed.
  virtual int writeError() const = 0;
};

// Keeps nothing: for the callers that do not listen.
class DiscardedOutput : public TextOutput {
 public:
  void Write(std::string_view) override {}
  int writeError() const override { return 0; }
};

// The CP437 text as the output takes it: the upper half in UTF-8 when utf8, else "?".
std::string OutputBytes(std::string_view cp437, bool utf8);

class StandardOutput : public TextOutput {
 public:
  // fd is where the text goes (standard output); utf8: the locale's character set is UTF-8.
  StandardOutput(int fd, bool utf8) : fd_(fd), utf8_(utf8) {}
  void Write(std::string_view cp437) override;
  int writeError() const override { return error_; }

  // Whether the character set of the locale the environment names (LC_ALL, LC_CTYPE, LANG) is
  // UTF-8; the process's own locale is left as it is.
  static bool LocaleIsUtf8();

 private:
  int fd_;
  bool utf8_;
  int error_ = 0;
};

}  // namespace bbs

#endif  // HOST_PROCESS_STANDARD_OUTPUT_H_
