// The rows of NEWS.ANS as the output set ends them, for what else a run makes of the bulletin.
//
// The UTF-8 twin and the web page are made from the very rows the board shows, so that they can
// never tell another bulletin. Each row comes with what it is to the caller: a row of the
// bulletin, the start of a page (the line whose board code clears the screen) or the prompt
// that waits for a key; only the output set knows which is which, the news text cannot fake it.
#ifndef GENERATOR_OUTPUT_ANSI_ROWS_H_
#define GENERATOR_OUTPUT_ANSI_ROWS_H_

#include <string_view>

namespace bbs {

enum class AnsiRowKind { Shown, PageStart, Prompt };

class AnsiRowListener {
 public:
  // One row of NEWS.ANS, without its CR LF.
  virtual void Row(AnsiRowKind kind, std::string_view row) = 0;

 protected:
  ~AnsiRowListener() = default;
};

}  // namespace bbs

#endif  // GENERATOR_OUTPUT_ANSI_ROWS_H_
