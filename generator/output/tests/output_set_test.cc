/*
 * Drives an OutputSet over in-memory files and a memory printer, then compares the exact bytes
 * that each of them received. A typical case builds the set through Devices, writes rows to named
 * targets, calls Close and only then reads the records, since rows may still wait in a block
 * before that. The cases cover colour pairs, the routing of rows, the file header, the page
 * controls of several boards, the listener for ANSI rows and failures while closing.
 */
#include "generator/output/output_set.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "generator/output/placed_line.h"
#include "host/run_error.h"
#include "testing/error_of.h"
#include "testing/fake_output_file.h"
#include "testing/memory_printer.h"

namespace bbs {
namespace {

// Must outlive the set that Make returns: the fake files write into these records, and the printer
// is handed over as a bare pointer.
struct Devices {
  FakeFileRecord ansi;
  FakeFileRecord plain;
  MemoryPrinter printer;

  // Without echo the set gets a null printer, so the MemoryPrinter here stays untouched and can
  // prove that nothing was printed.
  std::unique_ptr<OutputSet> Make(const NewsConfig& config, bool echo) {
    return std::make_unique<OutputSet>(std::make_unique<FakeOutputFile>(ansi),
                                       std::make_unique<FakeOutputFile>(plain),
                                       echo ? &printer : nullptr, config);
  }
};

// The values are positional: fore and back for border, header and text, then a path, then fore and
// back for the date. The path sits between the pairs, so a value added or moved before it shifts
// the date colours.
NewsConfig Config() {
  NewsConfig config;
  config.values = {"0;1;34", "40", "0;1;32", "42", "0;0;37", "40", "C:\\", "0;1;33", "44"};
  return config;
}

// Nothing is checked or tidied: an empty fore still leaves its semicolon, as in "[;42m", and a
// blank inside a value passes through.
TEST(OutputSet, ColorPairsAreTheValuesAsTheyStand) {
  NewsConfig config = Config();
  config.value(ConfigValue::HeaderFore) = "";
  config.value(ConfigValue::DateBack) = "x y";
  Devices devices;
  auto output = devices.Make(config, false);
  EXPECT_EQ(output->borderPair(), "\x1B[0;1;34;40m");
  EXPECT_EQ(output->headerPair(), "\x1B[;42m");
  EXPECT_EQ(output->textPair(), "\x1B[0;0;37;40m");
  EXPECT_EQ(output->datePair(), "\x1B[0;1;33;x ym");
}

TEST(OutputSet, RowsGoToTheTargetsNamedWithCrLf) {
  Devices devices;
  auto output = devices.Make(Config(), true);
  output->WriteRow(Targets::AnsiPlainPrinter, "\x1B[0mrow", "row");
  output->WriteLine(Targets::AnsiPlainPrinter, "");
  output->WriteRow(Targets::AnsiPlain, "af", "pf");
  output->WriteLine(Targets::Ansi, "a");
  output->WriteLine(Targets::Plain, "p");
  output->WriteLine(Targets::PlainPrinter, "pp");
  output->WriteLine(Targets::Printer, "paper");
  // The counts around the text become blanks, so {1, "x", 2} adds " x  " after the "b" already in
  // the row.
  output->AppendAnsi("b", PlacedLine{1, "x", 2});
  output->AppendPlain(PlacedLine{2, "y", 1}, std::string("q"));
  output->EndRow(Targets::AnsiPlainPrinter);
  output->AppendAnsi("c");
  output->EndRow(Targets::Ansi);
  output->AppendPlain("d");
  // Only the plain row has text here, yet the ANSI file is named too and so gets an empty row, the
  // last CR LF expected of it.
  output->EndRow(Targets::AnsiPlain);
  output->AppendPlain("e");
  output->EndRow(Targets::PlainPrinter);
  output->Close();
  EXPECT_EQ(devices.ansi.bytes, "\x1B[0mrow\r\n\r\naf\r\na\r\nb x  \r\nc\r\n\r\n");
  EXPECT_EQ(devices.plain.bytes, "row\r\n\r\npf\r\np\r\npp\r\n  y q\r\nd\r\ne\r\n");
  // The printer takes the plain form, and only of rows whose target names it: "c" and "d" are
  // missing here, while "e" is present.
  EXPECT_EQ(devices.printer.printed, "row\r\n\r\npp\r\npaper\r\n  y q\r\ne\r\n");
}

// Rows aimed at the printer alone are dropped without an error, and Close has no printer to flush.
TEST(OutputSet, WithoutEchoThePrinterGetsNothing) {
  Devices devices;
  auto output = devices.Make(Config(), false);
  output->WriteFileHeader(Targets::AnsiPlainPrinter);
  output->WriteRow(Targets::AnsiPlainPrinter, "a", "p");
  output->WriteLine(Targets::Printer, "paper");
  output->WritePromptBlock("", "");
  output->Close();
  EXPECT_EQ(devices.printer.printed, "");
  EXPECT_EQ(devices.printer.flushes, 0);
}

TEST(OutputSet, FileHeaderOfTheFilesOnlyLeavesThePrinterOut) {
  Devices devices;
  auto output = devices.Make(Config(), true);
  output->WriteFileHeader(Targets::AnsiPlain);
  output->Close();
  EXPECT_EQ(devices.printer.printed, "");
  EXPECT_EQ(devices.plain.bytes, "\r\n\x0C\x02\r\n Bravik Hub 4.07\r\n\r\n");
  EXPECT_EQ(devices.ansi.bytes,
            "\r\n\x1B[0;37m \x1B[D\x0C\x02\r\n\x1B[0;37;44m  Bravik Hub 4.07\x1B[40m\r\n\r\n");
}

// A bulletin shown straight on a terminal: the board's page start and the code after its prompt
// are left out, whichever the board; the prompt's text and everything else stay.
TEST(OutputSet, PageControlsLeftOutAreThoseOfTheBoard) {
  for (const char* name : {"classic", "mystic", "pcboard"}) {
    SCOPED_TRACE(name);
    const BoardProfile& board = *FindBoardProfile(name);
    FakeFileRecord ansi, plain;
    OutputSet output(std::make_unique<FakeOutputFile>(ansi),
                     std::make_unique<FakeOutputFile>(plain), nullptr, Config(), board,
                     PageControls::LeftOut);
    output.WriteFileHeader(Targets::AnsiPlain);
    output.WritePromptBlock("\x1B[1;31;40m", "\x1B[0;0;37m");
    output.Close();
    // A board without a prompt line must add no row at all, not even an empty one.
    const std::string prompt = board.HasPromptLine()
                                   ? "\x1B[1;31;40m" + std::string(26, ' ') +
                                         std::string(board.promptText) + "\x1B[0;0;37m\r\n"
                                   : "";
    // A board's own pause may come before the blank line: under every board but the classic
    // one the blank starts with the colours the prompt line ends with.
    const std::string blank = board.RowsSetOwnColours() ? "\x1B[0;0;37m \r\n" : " \r\n";
    EXPECT_EQ(
        ansi.bytes,
        "\r\n\x1B[0;37m \x1B[D\r\n\x1B[0;37;44m  Bravik Hub 4.07\x1B[40m\r\n\r\n" + blank + prompt);
  }
}

// Copies each row into a string, because the view it is given need not stay valid after the call.
struct HeardRows : AnsiRowListener {
  void Row(AnsiRowKind kind, std::string_view row) override { rows.emplace_back(kind, row); }
  std::vector<std::pair<AnsiRowKind, std::string>> rows;
};

// What else a run makes of the bulletin hears every row of NEWS.ANS, whichever way it was
// written, and only those; the page start and the prompt are told apart from the rows.
TEST(OutputSet, ListenerHearsEveryAnsiRowWithWhatItIs) {
  Devices devices;
  auto output = devices.Make(Config(), true);
  HeardRows heard;
  output->ListenToAnsiRows(&heard);
  output->WriteFileHeader(Targets::AnsiPlainPrinter);
  output->WriteRow(Targets::AnsiPlainPrinter, "a1", "p1");
  output->WriteLine(Targets::PlainPrinter, "plain only");
  output->AppendAnsi("a2");
  output->EndRow(Targets::Ansi);
  // Room is reserved for two bytes in each form, but the plain row uses one: the end pointers
  // passed to EndRowAt set the lengths, not the sizes reserved.
  char* ansi = output->ReserveAnsi(2);
  char* plain = output->ReservePlain(2);
  ansi[0] = 'a';
  ansi[1] = '3';
  plain[0] = 'p';
  output->EndRowAt(Targets::AnsiPlain, ansi + 2, plain + 1);
  output->WritePromptBlock("<", ">");
  output->WriteFilePrompt("[", "]", "");
  output->Close();
  const std::string prompt = "Press [ENTER] to continue: \x03\x01";
  using K = AnsiRowKind;
  // The blank row before the prompt block counts as Shown, while WriteFilePrompt adds neither that
  // row nor the 26 blanks of indent.
  const std::vector<std::pair<AnsiRowKind, std::string>> expected = {
      {K::Shown, ""},
      {K::PageStart, "\x1B[0;37m \x1B[D\x0C\x02"},
      {K::Shown, "\x1B[0;37;44m  Bravik Hub 4.07\x1B[40m"},
      {K::Shown, ""},
      {K::Shown, "a1"},
      {K::Shown, "a2"},
      {K::Shown, "a3"},
      {K::Shown, " "},
      {K::Prompt, "<" + std::string(26, ' ') + prompt + ">"},
      {K::Prompt, "[" + prompt + "]"},
  };
  EXPECT_EQ(heard.rows, expected);
  // Joining the heard rows with CR LF must give the file back byte for byte, so a row missed,
  // repeated or out of order fails here.
  std::string lines;
  for (const auto& [kind, row] : heard.rows) lines += row + "\r\n";
  EXPECT_EQ(lines, devices.ansi.bytes);
}

// The ANSI file fails, but the plain file must still be closed and the printer flushed once before
// the error reaches the caller.
TEST(OutputSet, CloseClosesEverythingAndReportsTheFirstFailure) {
  Devices devices;
  devices.ansi.failCloseWith = ErrorCode::DiskFull;
  auto output = devices.Make(Config(), true);
  EXPECT_EQ(ErrorOf([&] { output->Close(); }), ErrorCode::DiskFull);
  EXPECT_TRUE(devices.ansi.closed);
  EXPECT_TRUE(devices.plain.closed);
  EXPECT_EQ(devices.printer.flushes, 1);
}

}  // namespace
}  // namespace bbs
