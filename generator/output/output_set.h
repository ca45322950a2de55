// The targets of a bulletin: NEWS.ANS, NEWS.ASC and, under /P, the printer.
//
// Every layout writes each row twice, once with ANSI colour sequences and once plain, and names
// at every write the targets it goes to; the printer, when named and while the echo is on, takes
// the plain row. Every line ends with CR LF. The colour pairs
// are built once from the configuration, verbatim: "\x1B[" + first + ";" + second + "m".
// Each file's rows are gathered in a RowBlock, where a layout can also build a row in place.
#ifndef GENERATOR_OUTPUT_OUTPUT_SET_H_
#define GENERATOR_OUTPUT_OUTPUT_SET_H_

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/news_config.h"
#include "generator/output/ansi_rows.h"
#include "generator/output/board_profile.h"
#include "generator/output/row_block.h"
#include "generator/output/sauce_record.h"
#include "host/files/file_system.h"
#include "host/printer/printer.h"
#include "host/process/calendar_date.h"

namespace bbs {

// Whether the files hold the board's page controls: the bytes of a page start that clear the
// caller's screen and the code after a prompt that waits for a key (for the classic board the
// form feed and 0x02, and 0x03 0x01). A bulletin shown straight on a terminal leaves them out.
enum class PageControls { Written, LeftOut };

// The targets a line is written to, named at every write: NEWS.ANS, NEWS.ASC, the printer. The
// printer takes the plain form of a row, and only while the echo is on.
enum class Targets : unsigned {
  Ansi = 1,
  Plain = 2,
  Printer = 4,
  AnsiPlain = Ansi | Plain,
  PlainPrinter = Plain | Printer,
  AnsiPlainPrinter = Ansi | Plain | Printer,
};

class OutputSet {
 public:
  // printer is the printer to echo to, or null when the echo is off; board gives the bytes of
  // each page's start and prompt in both files, unless controls leaves them out.
  OutputSet(std::unique_ptr<OutputFile> ansi, std::unique_ptr<OutputFile> plain, Printer* printer,
            const NewsConfig& config, const BoardProfile& board = ClassicBoard(),
            PageControls controls = PageControls::Written);

  // A row to the targets named: ansi_text to NEWS.ANS, plain_text to NEWS.ASC and to the
  // printer (which takes nothing while the echo is off).
  void WriteRow(Targets targets, std::string_view ansi_text, std::string_view plain_text) {
    if (Has(targets, Targets::Ansi)) ansi_.Append(ansi_text);
    if (Has(targets, Targets::Plain)) plain_.Append(plain_text);
    EndLines(targets, plain_text);
  }
  // One text as a line of every target named.
  void WriteLine(Targets targets, std::string_view text) { WriteRow(targets, text, text); }

  // A row built in place: its pieces appended to the line in hand of each file, then EndRow,
  // which ends the lines of the targets named, the printer taking the plain line.
  template <typename... Pieces>
  void AppendAnsi(const Pieces&... pieces) {
    (ansi_.Append(pieces), ...);
  }
  template <typename... Pieces>
  void AppendPlain(const Pieces&... pieces) {
    (plain_.Append(pieces), ...);
  }
  void EndRow(Targets targets) {
    if (Has(targets, Targets::Ansi)) EndAnsiLine();
    if (Has(targets, Targets::Plain)) {
      const std::string_view plain_line = plain_.EndLine();
      if (Has(targets, Targets::Printer)) Echo(plain_line);
    }
  }
  // Or written straight into each file's line in hand: room for size more bytes and where to
  // write them; EndRowAt ends both lines where the writing stopped (RowBlock::EndLineAt), the
  // printer taking the plain line when named.
  char* ReserveAnsi(size_t size) { return ansi_.Reserve(size); }
  char* ReservePlain(size_t size) { return plain_.Reserve(size); }
  void EndRowAt(Targets targets, char* ansi_end, char* plain_end) {
    const std::string_view ansi_line = ansi_.EndLineAt(ansi_end);
    if (listener_ != nullptr) listener_->Row(AnsiRowKind::Shown, ansi_line);
    const std::string_view plain_line = plain_.EndLineAt(plain_end);
    if (Has(targets, Targets::Printer)) Echo(plain_line);
  }

  // The file header (clear screen and banner) of the targets named: Targets::AnsiPlainPrinter
  // or Targets::AnsiPlain.
  void WriteFileHeader(Targets targets);
  // The closing prompt of the layouts /1, /2, /3 and /5 in all three targets, with the layout's
  // lead-in and reset in NEWS.ANS. For a board whose rows set their own colours the blank line
  // above the prompt starts with the reset, and the lead-in must set every attribute.
  void WritePromptBlock(std::string_view prefix, std::string_view suffix);
  // The prompt line of the two files, the printer taking nothing: its lead-in, the board's
  // prompt and its reset in NEWS.ANS, its indent and the prompt in NEWS.ASC; nothing for a
  // board without prompt lines.
  void WriteFilePrompt(std::string_view ansi_lead_in, std::string_view ansi_reset,
                       std::string_view plain_indent);

  // The board the files are written for: the one place that knows which bytes of a page start
  // and of a prompt are the board's, not the news.
  const BoardProfile& board() const { return board_; }

  // The colour pairs of the four parts of the bulletin.
  const std::string& borderPair() const { return border_; }
  const std::string& headerPair() const { return header_; }
  const std::string& textPair() const { return text_; }
  const std::string& datePair() const { return date_; }
  bool printerEcho() const { return printer_ != nullptr; }

  // listener hears every row of NEWS.ANS from now on, with what it is to the caller; none by
  // default.
  void ListenToAnsiRows(AnsiRowListener* listener) { listener_ = listener; }

  // Both files end with the end-of-file byte 0x1A and a SAUCE record made on date, at Close.
  void EndWithSauce(CalendarDate date) { sauceDate_ = date; }

  // Closes both files and writes out the printer; raises RunError on failure. Nothing takes its
  // place here: the run's delivery puts the files in place when all it makes are whole.
  void Close();

 private:
  static constexpr bool Has(Targets targets, Targets target) {
    return (static_cast<unsigned>(targets) & static_cast<unsigned>(target)) != 0;
  }
  // Ends the line in hand of each file named; the printer gets printer_line.
  void EndLines(Targets targets, std::string_view printer_line) {
    if (Has(targets, Targets::Ansi)) EndAnsiLine();
    if (Has(targets, Targets::Plain)) plain_.EndLine();
    if (Has(targets, Targets::Printer)) Echo(printer_line);
  }
  // Ends the line in hand of NEWS.ANS, which the listener hears as a row of that kind.
  void EndAnsiLine(AnsiRowKind kind = AnsiRowKind::Shown) {
    const std::string_view line = ansi_.EndLine();
    if (listener_ != nullptr) listener_->Row(kind, line);
  }
  // A row of both files that the listener hears as kind: a page start or a prompt.
  void EndMarkedRow(AnsiRowKind kind) {
    EndAnsiLine(kind);
    plain_.EndLine();
  }
  void Echo(std::string_view line) {
    if (printer_ != nullptr) printer_->Write(line, true);
  }
  void AppendSauce(RowBlock& file, SauceFileType type) const;

  RowBlock ansi_;
  RowBlock plain_;
  Printer* printer_;
  const BoardProfile& board_;
  std::string_view promptWait_;  // the board's, or nothing when the page controls are left out
  std::optional<CalendarDate> sauceDate_;
  AnsiRowListener* listener_ = nullptr;
  std::string border_, header_, text_, date_;
  // The fixed lines of the file header and the prompt, written again on every page.
  std::string ansiClear_, plainClear_, ansiBanner_, plainBanner_, printerHeader_, printerPrompt_;
};

}  // namespace bbs

#endif  // GENERATOR_OUTPUT_OUTPUT_SET_H_
