// The targets of a bulletin: NEWS.ANS, NEWS.ASC and, under /P, the printer.
//
// Every layout writes each row twice, once with ANSI colour sequences and once plain; the plain
// row also goes to the printer when the echo is on. Every line ends with CR LF. The colour pairs
// are built once from the configuration, verbatim: "\x1B[" + first + ";" + second + "m".
#ifndef GENERATOR_OUTPUT_SET_H_
#define GENERATOR_OUTPUT_SET_H_

#include <memory>
#include <string>
#include <string_view>

#include "common/news_config.h"
#include "textscreen/file_system.h"

namespace bbs {

class OutputSet {
 public:
  // printer is the file system to echo to, or null when the echo is off.
  OutputSet(std::unique_ptr<OutputFile> ansi, std::unique_ptr<OutputFile> plain,
            FileSystem* printer, const NewsConfig& config);

  void WriteRow(std::string_view ansi_text, std::string_view plain_text);
  void WriteAnsi(std::string_view text);
  void WritePlain(std::string_view text);
  // Nothing when the echo is off.
  void WritePrinter(std::string_view text);

  // The file header of all three targets (clear screen and banner).
  void WriteFileHeader();
  // The two file parts of the header only, the printer receiving nothing.
  void WriteFileHeaderToFiles();
  // The closing prompt of the layouts /1, /2, /3 and /5, with the layout's lead-in and reset.
  void WritePromptBlock(std::string_view prefix, std::string_view suffix);

  const std::string& Border() const { return border_; }
  const std::string& Header() const { return header_; }
  const std::string& Text() const { return text_; }
  const std::string& Date() const { return date_; }
  bool printer_echo() const { return printer_ != nullptr; }

  // Closes both files and writes out the printer; raises RunError on failure.
  void Close();

 private:
  std::unique_ptr<OutputFile> ansi_;
  std::unique_ptr<OutputFile> plain_;
  FileSystem* printer_;
  std::string border_, header_, text_, date_;
};

}  // namespace bbs

#endif  // GENERATOR_OUTPUT_SET_H_
