#include "generator/output/output_set.h"

#include "common/version.h"
#include "host/first_failure.h"

namespace bbs {
namespace {

// Light grey on black, one blank, back one column, then the board's clear.
constexpr std::string_view kAnsiClearLeadIn = "\x1B[0;37m \x1B[D";
// Paper knows no board: its page starts with a form feed whatever the files hold.
constexpr std::string_view kFormFeed = "\x0C";
constexpr std::string_view kPrinterPromptText = "Press [ENTER] to continue:";
constexpr std::string_view kFilePromptIndent = "                          ";       // 26
constexpr std::string_view kPrinterPromptIndent = "                            ";  // 28

std::string ColorPair(const std::string& first, const std::string& second) {
  return "\x1B[" + first + ";" + second + "m";
}

std::string AnsiBanner() {
  return std::string("\x1B[0;37;44m  Bravik Hub ") + kGeneratorVersion + "\x1B[40m";
}

std::string PlainBanner() { return std::string(" Bravik Hub ") + kGeneratorVersion; }

}  // namespace

OutputSet::OutputSet(std::unique_ptr<OutputFile> ansi, std::unique_ptr<OutputFile> plain,
                     Printer* printer, const NewsConfig& config, const BoardProfile& board,
                     PageControls controls)
    : ansi_(std::move(ansi)),
      plain_(std::move(plain)),
      printer_(printer),
      board_(board),
      // The one place that knows which bytes are the board's controls, not the news.
      promptWait_(controls == PageControls::Written ? board.promptWait : std::string_view()),
      border_(ColorPair(config.borderFore(), config.borderBack())),
      header_(ColorPair(config.headerFore(), config.headerBack())),
      text_(ColorPair(config.textFore(), config.textBack())),
      date_(ColorPair(config.dateFore(), config.dateBack())),
      ansiClear_(std::string(kAnsiClearLeadIn) +
                 std::string(controls == PageControls::Written ? board.ansiPageStart : "")),
      plainClear_(controls == PageControls::Written ? board.plainPageStart : ""),
      ansiBanner_(AnsiBanner()),
      plainBanner_(PlainBanner()),
      printerHeader_(std::string(kFormFeed) + plainBanner_),
      printerPrompt_(std::string(kPrinterPromptIndent) + std::string(kPrinterPromptText)) {}

void OutputSet::WriteFileHeader(Targets targets) {
  WriteLine(Targets::AnsiPlain, "");
  ansi_.Append(ansiClear_);
  plain_.Append(plainClear_);
  EndMarkedRow(AnsiRowKind::PageStart);
  WriteRow(Targets::AnsiPlain, ansiBanner_, plainBanner_);
  WriteLine(Targets::AnsiPlain, "");
  // Paper gets no empty lines: the form feed starts a new page with the banner on it.
  if (Has(targets, Targets::Printer)) WriteLine(Targets::Printer, printerHeader_);
}

void OutputSet::WritePromptBlock(std::string_view prefix, std::string_view suffix) {
  WriteLine(Targets::Printer, "");
  WriteLine(Targets::Printer, printerPrompt_);
  if (board_.RowsSetOwnColours()) {
    // A board's pause may come before the blank: it gets the colours the prompt line ends with.
    AppendAnsi(suffix, " ");
    AppendPlain(" ");
    EndRow(Targets::AnsiPlain);
  } else {
    WriteLine(Targets::AnsiPlain, " ");
  }
  WriteFilePrompt(std::string(prefix) + std::string(kFilePromptIndent), suffix, kFilePromptIndent);
}

void OutputSet::WriteFilePrompt(std::string_view ansi_lead_in, std::string_view ansi_reset,
                                std::string_view plain_indent) {
  // A board that pauses by its own setting gets no line: an empty one would only move the
  // bulletin's last row up.
  if (!board_.HasPromptLine()) return;
  AppendAnsi(ansi_lead_in, board_.promptText, promptWait_, ansi_reset);
  AppendPlain(plain_indent, board_.promptText, promptWait_);
  EndMarkedRow(AnsiRowKind::Prompt);
}

void OutputSet::AppendSauce(RowBlock& file, SauceFileType type) const {
  // Counted before the trailer: the record tells the size and lines of the bulletin alone.
  const std::string record = SauceRecord(type, file.Size(), file.Lines(), *sauceDate_);
  // The date says when the bulletin was made: a present bulletin that differs only there stays,
  // so that the date is the day the bulletin last changed.
  file.MarkStamp(file.Size() + 1 + kSauceDateOffset, kSauceDateSize);
  file.Append("\x1A");
  file.Append(record);
}

void OutputSet::Close() {
  if (sauceDate_) {
    AppendSauce(ansi_, SauceFileType::Ansi);
    AppendSauce(plain_, SauceFileType::Ascii);
  }
  // Every target is closed even when one fails; the first failure is the one reported.
  FirstFailure closing;
  closing.Attempt([this] { ansi_.Close(); });
  closing.Attempt([this] { plain_.Close(); });
  if (printer_ != nullptr) closing.Attempt([this] { printer_->Flush(); });
  closing.Raise();
}

}  // namespace bbs
