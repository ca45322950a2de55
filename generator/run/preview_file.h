// The NEWS.ANS of bravik --preview: written to the operator's terminal instead of a file.
//
// The bulletin file carries the bytes as the news text and BRAVIK.CFG give them; a terminal
// would act on any of them. So the preview passes only the sequences a bulletin's layouts write
// (SGR colours "ESC [ digits and ; m", the cursor moves "ESC [ digits C" and "ESC [ digits D")
// and the line ends, and writes every other control byte, an escape that begins another sequence
// included, visibly as \xHH: a window title (OSC 0), a clipboard write (OSC 52), a screen clear
// or a switch to the alternate screen from the text reaches the terminal as text. What the
// terminal's character set makes of the bytes from 0x80 up is the output's matter
// (host/process/standard_output.h).
#ifndef GENERATOR_RUN_PREVIEW_FILE_H_
#define GENERATOR_RUN_PREVIEW_FILE_H_

#include <string>
#include <string_view>

#include "host/files/file_system.h"
#include "host/process/standard_output.h"

namespace bbs {

class PreviewFile : public OutputFile {
 public:
  explicit PreviewFile(TextOutput& terminal) : terminal_(terminal) {}

  // A sequence may run on from one write into the next.
  void Write(std::string_view bytes) override;
  // A sequence that the bulletin leaves unfinished is shown.
  void Close() override;

 private:
  // Takes one byte into shown_.
  void Take(unsigned char byte);
  // The sequence begun, shown as text: its escape as \x1B, the rest (printable) as it is.
  void ShowSequence();

  // No sequence a layout writes is longer than this; a longer one is shown.
  static constexpr size_t kLongestSequence = 512;

  TextOutput& terminal_;
  std::string sequence_;  // an escape sequence begun and not yet ended
  std::string shown_;     // what one write hands on
};

}  // namespace bbs

#endif  // GENERATOR_RUN_PREVIEW_FILE_H_
