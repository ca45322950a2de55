// The targets of a bulletin: NEWS.ANS, NEWS.ASC and, under /P, the printer.
//
// Every layout writes each row twice, once with ANSI colour sequences and once plain; the plain
// row also goes to the printer when the echo is on. Every line ends with CR LF. The colour pairs
// are built once from the configuration, verbatim: "\x1B[" + first + ";" + second + "m".
// Each file's rows are gathered in a RowBlock, where a layout can also build a row in place.
#ifndef GENERATOR_OUTPUT_SET_H_
#define GENERATOR_OUTPUT_SET_H_

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/news_config.h"
#include "generator/board_profile.h"
#include "generator/row_block.h"
#include "generator/sauce_record.h"
#include "host/files/file_system.h"
#include "host/printer/printer.h"
#include "host/process/calendar_date.h"

namespace bbs {

// Whether the files hold the board's page controls: the bytes of a page start that clear the
// caller's screen and the code after a prompt that waits for a key (for the classic board the
// form feed and 0x02, and 0x03 0x01). A bulletin shown straight on a terminal leaves them out.
enum class PageControls { Written, LeftOut };

class OutputSet {
 public:
  // printer is the printer to echo to, or null when the echo is off; board gives the bytes of
  // each page's start and prompt in both files, unless controls leaves them out.
  OutputSet(std::unique_ptr<OutputFile> ansi, std::unique_ptr<OutputFile> plain, Printer* printer,
            const NewsConfig& config, const BoardProfile& board = ClassicBoard(),
            PageControls controls = PageControls::Written);

  void WriteRow(std::string_view ansi_text, std::string_view plain_text) {
    ansi_.Append(ansi_text);
    plain_.Append(plain_text);
    EndRow();
  }
  void WriteAnsi(std::string_view text) {
    ansi_.Append(text);
    ansi_.EndLine();
  }
  void WritePlain(std::string_view text) {
    plain_.Append(text);
    plain_.EndLine();
  }
  // Nothing when the echo is off.
  void WritePrinter(std::string_view text) {
    if (printer_ != nullptr) printer_->Write(text, true);
  }

  // A row built in place: its pieces appended to AnsiRow() and PlainRow() (or with AppendAnsi
  // and AppendPlain), then EndRow(), which ends both lines and echoes the plain one, as WriteRow
  // does; or one line ended alone, as WriteAnsi and WritePlain do.
  RowBlock& AnsiRow() { return ansi_; }
  RowBlock& PlainRow() { return plain_; }
  template <typename... Pieces>
  void AppendAnsi(const Pieces&... pieces) {
    (ansi_.Append(std::string_view(pieces)), ...);
  }
  template <typename... Pieces>
  void AppendPlain(const Pieces&... pieces) {
    (plain_.Append(std::string_view(pieces)), ...);
  }
  void EndRow() {
    ansi_.EndLine();
    WritePrinter(plain_.EndLine());
  }
  void EndAnsiLine() { ansi_.EndLine(); }
  void EndPlainLine() { plain_.EndLine(); }
  // The plain line, echoed: a row that NEWS.ANS shows otherwise or not at all.
  void EndPlainRow() { WritePrinter(plain_.EndLine()); }

  // The file header of all three targets (clear screen and banner).
  void WriteFileHeader();
  // The two file parts of the header only, the printer receiving nothing.
  void WriteFileHeaderToFiles();
  // The closing prompt of the layouts /1, /2, /3 and /5, with the layout's lead-in and reset.
  void WritePromptBlock(std::string_view prefix, std::string_view suffix);
  // A prompt line of both files: its lead-in, the board's prompt and its reset in NEWS.ANS, its
  // indent and the prompt in NEWS.ASC; nothing for a board without prompt lines.
  void WriteFilePrompt(std::string_view ansi_lead_in, std::string_view ansi_reset,
                       std::string_view plain_indent);

  // The board the files are written for: the one place that knows which bytes of a page start
  // and of a prompt are the board's, not the news.
  const BoardProfile& board() const { return board_; }

  const std::string& Border() const { return border_; }
  const std::string& Header() const { return header_; }
  const std::string& Text() const { return text_; }
  const std::string& Date() const { return date_; }
  bool printerEcho() const { return printer_ != nullptr; }

  // Both files end with the end-of-file byte 0x1A and a SAUCE record made on date, at Close.
  void EndWithSauce(CalendarDate date) { sauceDate_ = date; }

  // Closes both files and writes out the printer, then puts both files in place of the previous
  // bulletin; raises RunError on failure, and then the previous NEWS.ANS and NEWS.ASC stay.
  void Close();

 private:
  void AppendSauce(RowBlock& file, SauceFileType type) const;

  RowBlock ansi_;
  RowBlock plain_;
  Printer* printer_;
  const BoardProfile& board_;
  std::string_view promptWait_;  // the board's, or nothing when the page controls are left out
  std::optional<CalendarDate> sauceDate_;
  std::string border_, header_, text_, date_;
  // The fixed lines of the file header and the prompt, written again on every page.
  std::string ansiClear_, plainClear_, ansiBanner_, plainBanner_, printerHeader_, printerPrompt_;
};

}  // namespace bbs

#endif  // GENERATOR_OUTPUT_SET_H_
