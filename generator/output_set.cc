#include "generator/output_set.h"

#include <exception>

#include "generator/version.h"

namespace bbs {
namespace {

// Light grey on black, one blank, back one column, then the form feed that clears the screen.
constexpr std::string_view kAnsiClear = "\x1B[0;37m \x1B[D\x0C\x02";
constexpr std::string_view kPlainClear = "\x0C\x02";
constexpr std::string_view kFormFeed = "\x0C";
constexpr std::string_view kPromptText = "Press [ENTER] to continue:";
constexpr std::string_view kFilePromptIndent = "                          ";       // 26
constexpr std::string_view kPrinterPromptIndent = "                            ";  // 28
// The bytes after the files' prompt; passed on to whatever shows the bulletin.
constexpr std::string_view kPromptTail = " \x03\x01";

std::string ColorPair(const std::string& first, const std::string& second) {
  return "\x1B[" + first + ";" + second + "m";
}

std::string AnsiBanner() {
  return std::string("\x1B[0;37;44m  Bravik Hub ") + kGeneratorVersion + "\x1B[40m";
}

std::string PlainBanner() { return std::string(" Bravik Hub ") + kGeneratorVersion; }

}  // namespace

OutputSet::OutputSet(std::unique_ptr<OutputFile> ansi, std::unique_ptr<OutputFile> plain,
                     Printer* printer, const NewsConfig& config)
    : ansi_(std::move(ansi)),
      plain_(std::move(plain)),
      printer_(printer),
      border_(ColorPair(config.borderFore(), config.borderBack())),
      header_(ColorPair(config.headerFore(), config.headerBack())),
      text_(ColorPair(config.textFore(), config.textBack())),
      date_(ColorPair(config.dateFore(), config.dateBack())),
      ansiBanner_(AnsiBanner()),
      plainBanner_(PlainBanner()),
      printerHeader_(std::string(kFormFeed) + plainBanner_),
      filePrompt_(std::string(kFilePromptIndent) + std::string(kPromptText) +
                   std::string(kPromptTail)),
      printerPrompt_(std::string(kPrinterPromptIndent) + std::string(kPromptText)) {}

void OutputSet::WriteFileHeader() {
  WriteFileHeaderToFiles();
  // Paper gets no empty lines: the form feed starts a new page with the banner on it.
  WritePrinter(printerHeader_);
}

void OutputSet::WriteFileHeaderToFiles() {
  WriteAnsi("");
  WriteAnsi(kAnsiClear);
  WriteAnsi(ansiBanner_);
  WriteAnsi("");
  WritePlain("");
  WritePlain(kPlainClear);
  WritePlain(plainBanner_);
  WritePlain("");
}

void OutputSet::WritePromptBlock(std::string_view prefix, std::string_view suffix) {
  WritePrinter("");
  WritePrinter(printerPrompt_);
  WriteAnsi(" ");
  WritePlain(" ");
  AppendAnsi(prefix, filePrompt_, suffix);
  EndAnsiLine();
  WritePlain(filePrompt_);
}

void OutputSet::Close() {
  // Every target is closed even when one fails; the first failure is the one reported.
  std::exception_ptr first_failure;
  auto attempt = [&first_failure](auto&& close) {
    try {
      close();
    } catch (...) {
      if (!first_failure) first_failure = std::current_exception();
    }
  };
  attempt([this] { ansi_.Close(); });
  attempt([this] { plain_.Close(); });
  if (printer_ != nullptr) attempt([this] { printer_->Flush(); });
  if (first_failure) std::rethrow_exception(first_failure);
  // Only a whole bulletin replaces the previous one, and both files together.
  ansi_.CommitWith(plain_);
}

}  // namespace bbs
