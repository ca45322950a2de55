/*
 * Drives an OutputSet over two in-memory files and an optional printer, then compares the bytes
 * that each of them received. Targets holds the records the fake files report into, so a test
 * declares it before the OutputSet and can still read it after Close. Most tests write a few rows,
 * close the set and only then look at the results; the last two make a close fail and check what
 * still happens to the other targets.
 */
#include "generator/output_set.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "testing/error_of.h"
#include "testing/fake_output_file.h"
#include "testing/memory_printer.h"
#include "text/error_codes.h"

namespace bbs {
namespace {

struct Targets {
  FakeFileRecord ansi;
  FakeFileRecord plain;
  MemoryPrinter printer;

  // Without echo the set gets a null printer, while the MemoryPrinter stays here to show that
  // nothing reached it.
  std::unique_ptr<OutputSet> Make(const NewsConfig& config, bool echo) {
    return std::make_unique<OutputSet>(std::make_unique<FakeOutputFile>(ansi),
                                       std::make_unique<FakeOutputFile>(plain),
                                       echo ? &printer : nullptr, config);
  }
};

NewsConfig Config() {
  NewsConfig config;
  // Fore and back pairs for border, header, text and date, in that order, with the "C:\\" entry
  // standing between the text and date pairs.
  config.values = {"0;1;34", "40", "0;1;32", "42", "0;0;37", "40", "C:\\", "0;1;33", "44"};
  return config;
}

// Fore and back are joined by a semicolon without any check: an empty fore still leaves its
// separator, giving "\x1B[;42m", and "x y" passes through.
TEST(OutputSet, ColorPairsAreTheValuesAsTheyStand) {
  NewsConfig config = Config();
  config.value(ConfigValue::HeaderFore) = "";
  config.value(ConfigValue::DateBack) = "x y";
  Targets targets;
  auto output = targets.Make(config, false);
  EXPECT_EQ(output->Border(), "\x1B[0;1;34;40m");
  EXPECT_EQ(output->Header(), "\x1B[;42m");
  EXPECT_EQ(output->Text(), "\x1B[0;0;37;40m");
  EXPECT_EQ(output->Date(), "\x1B[0;1;33;x ym");
}

// WriteRow takes the ANSI form first and the plain form second; the printer gets the plain one.
TEST(OutputSet, RowsGoToEachTargetWithCrLf) {
  Targets targets;
  auto output = targets.Make(Config(), true);
  output->WriteRow("\x1B[0mrow", "row");
  output->WriteRow("", "");
  output->WriteAnsi("a");
  output->WritePlain("p");
  output->WritePrinter("paper");
  output->Close();
  EXPECT_EQ(targets.ansi.bytes, "\x1B[0mrow\r\n\r\na\r\n");
  EXPECT_EQ(targets.plain.bytes, "row\r\n\r\np\r\n");
  EXPECT_EQ(targets.printer.printed, "row\r\n\r\npaper\r\n");
}

// With a null printer each printing call has to skip it, and Close has to skip the flush.
TEST(OutputSet, WithoutEchoThePrinterGetsNothing) {
  Targets targets;
  auto output = targets.Make(Config(), false);
  output->WriteFileHeader();
  output->WriteRow("a", "p");
  output->WritePrinter("paper");
  output->WritePromptBlock("", "");
  output->Close();
  EXPECT_EQ(targets.printer.printed, "");
  EXPECT_EQ(targets.printer.flushes, 0);
}

// The printer is attached here, so its empty text shows that the call itself passes it by.
TEST(OutputSet, FileHeaderOfTheFilesOnlyLeavesThePrinterOut) {
  Targets targets;
  auto output = targets.Make(Config(), true);
  output->WriteFileHeaderToFiles();
  output->Close();
  EXPECT_EQ(targets.printer.printed, "");
  EXPECT_EQ(targets.plain.bytes, "\r\n\x0C\x02\r\n Bravik Hub 4.07\r\n\r\n");
  EXPECT_EQ(targets.ansi.bytes,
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
    output.WriteFileHeaderToFiles();
    output.WritePromptBlock("\x1B[1;31;40m", "\x1B[0;0;37m");
    output.Close();
    const std::string prompt = board.HasPromptLine()
                                   ? "\x1B[1;31;40m" + std::string(26, ' ') +
                                         std::string(board.promptText) + "\x1B[0;0;37m\r\n"
                                   : "";
    // The second row ends at "\x1B[D", where the header in the test above goes on with 0x0C 0x02;
    // a board without a prompt line ends after the single blank.
    EXPECT_EQ(
        ansi.bytes,
        "\r\n\x1B[0;37m \x1B[D\r\n\x1B[0;37;44m  Bravik Hub 4.07\x1B[40m\r\n\r\n \r\n" + prompt);
  }
}

// The ANSI file's failure must not cut the rest short: the plain file is still closed and the
// printer flushed before the error comes out.
TEST(OutputSet, CloseClosesEverythingAndReportsTheFirstFailure) {
  Targets targets;
  targets.ansi.failCloseWith = ErrorCode::DiskFull;
  auto output = targets.Make(Config(), true);
  EXPECT_EQ(ErrorOf([&] { output->Close(); }), ErrorCode::DiskFull);
  EXPECT_TRUE(targets.ansi.closed);
  EXPECT_TRUE(targets.plain.closed);
  EXPECT_EQ(targets.printer.flushes, 1);
}

// The new bulletin takes the place of the previous one only when both files are whole: a failed
// close of either puts neither in place.
TEST(OutputSet, BothFilesArePutInPlaceOnlyWhenBothAreClosed) {
  // 0 fails neither file, 1 the ANSI file, 2 the plain file; 1 and 2 together rule out committing
  // either file before both closes have succeeded.
  for (int failing : {0, 1, 2}) {
    SCOPED_TRACE(failing);
    Targets targets;
    if (failing == 1) targets.ansi.failCloseWith = ErrorCode::DiskFull;
    if (failing == 2) targets.plain.failCloseWith = ErrorCode::DiskFull;
    auto output = targets.Make(Config(), false);
    output->WriteRow("ansi", "plain");
    EXPECT_EQ(ErrorOf([&] { output->Close(); }),
              failing == 0 ? std::nullopt : std::optional(ErrorCode::DiskFull));
    EXPECT_EQ(targets.ansi.committed, failing == 0);
    EXPECT_EQ(targets.plain.committed, failing == 0);
  }
}

}  // namespace
}  // namespace bbs
