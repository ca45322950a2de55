// The SAUCE record after a bulletin file: read back field by field by a parser of its own, which
// is first checked against a record put together by hand.

#include "generator/output/sauce_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "generator/output/output_set.h"
#include "generator/run/generator_driver.h"
#include "testing/fake_output_file.h"
#include "testing/map_environment.h"
#include "testing/memory_file_system.h"
#include "testing/memory_printer.h"
#include "testing/scripted_console.h"

namespace bbs {
namespace {

// The fields of a SAUCE 00 record, at the places the format gives them.
struct SauceFields {
  // The texts keep their padding, so a comparison also checks the full width of a field.
  std::string id, version, title, author, group, date;
  uint32_t fileSize = 0;
  // No byte reads as -1, so a field that was never filled cannot pass for a real zero.
  int dataType = -1, fileType = -1;
  uint16_t tInfo1 = 0, tInfo2 = 0, tInfo3 = 0, tInfo4 = 0;
  int comments = -1, flags = -1;
  std::string font;
};

// Adds the bytes up from the lowest: 45 23 01 00 gives 0x45 + 0x2300 + 0x10000 = 0x12345. The cast
// to unsigned char keeps a byte of 0x80 or more from spreading its sign into the higher bits.
// count is at most 4, and at + count must lie within bytes.
uint32_t LittleEndian(const std::string& bytes, size_t at, size_t count) {
  uint32_t value = 0;
  for (size_t i = 0; i < count; ++i) {
    value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return value;
}

// Cuts the record at fixed places, each field starting where the one before it ends, up to 106 +
// 22 = 128.
SauceFields ParseSauce(const std::string& record) {
  EXPECT_EQ(record.size(), 128u);
  SauceFields f;
  // EXPECT_EQ reports a wrong size but goes on, and ASSERT_EQ cannot stand in a function that
  // returns a value. Leaving here keeps the reads below within the record.
  if (record.size() != 128) return f;
  f.id = record.substr(0, 5);
  f.version = record.substr(5, 2);
  f.title = record.substr(7, 35);
  f.author = record.substr(42, 20);
  f.group = record.substr(62, 20);
  f.date = record.substr(82, 8);
  f.fileSize = LittleEndian(record, 90, 4);
  f.dataType = static_cast<unsigned char>(record[94]);
  f.fileType = static_cast<unsigned char>(record[95]);
  f.tInfo1 = static_cast<uint16_t>(LittleEndian(record, 96, 2));
  f.tInfo2 = static_cast<uint16_t>(LittleEndian(record, 98, 2));
  f.tInfo3 = static_cast<uint16_t>(LittleEndian(record, 100, 2));
  f.tInfo4 = static_cast<uint16_t>(LittleEndian(record, 102, 2));
  f.comments = static_cast<unsigned char>(record[104]);
  f.flags = static_cast<unsigned char>(record[105]);
  f.font = record.substr(106, 22);
  return f;
}

// Blanks fill the title to its 35 characters, 4 + 31.
const std::string kTitle = "News" + std::string(31, ' ');
const std::string kBlank20(20, ' ');
// The font is filled with zero bytes instead of blanks: 7 + 15 = 22.
const std::string kFont = std::string("IBM VGA") + std::string(15, '\0');

// Checks the whole record; only the file type, size, line count and date differ between bulletins.
// The file type is 1 for the ANSI file and 0 for the plain one.
void ExpectBulletinRecord(const SauceFields& f, int file_type, uint32_t size, uint16_t lines,
                          const std::string& date) {
  EXPECT_EQ(f.id, "SAUCE");
  EXPECT_EQ(f.version, "00");
  EXPECT_EQ(f.title, kTitle);
  EXPECT_EQ(f.author, kBlank20);
  EXPECT_EQ(f.group, kBlank20);
  EXPECT_EQ(f.date, date);
  EXPECT_EQ(f.fileSize, size);
  EXPECT_EQ(f.dataType, 1) << "character";
  EXPECT_EQ(f.fileType, file_type);
  EXPECT_EQ(f.tInfo1, 80) << "columns";
  EXPECT_EQ(f.tInfo2, lines);
  EXPECT_EQ(f.tInfo3, 0);
  EXPECT_EQ(f.tInfo4, 0);
  EXPECT_EQ(f.comments, 0);
  EXPECT_EQ(f.flags, 0);
  EXPECT_EQ(f.font, kFont);
}

// Proves ParseSauce on known bytes before the other tests lean on it, then holds SauceRecord to
// the same bytes. The pieces add up to 7 + 35 + 20 + 20 + 8 + 4 + 2 + 10 + 22 = 128. The two
// strings with zero bytes inside give their length, since a bare literal would end at the first
// zero.
TEST(SauceRecord, TheParserReadsARecordMadeByHand) {
  // An ANSi file of 0x00012345 bytes in 300 (0x012C) lines, made on 2 June 1995.
  const std::string by_hand = std::string("SAUCE00") + kTitle + kBlank20 + kBlank20 + "19950602" +
                              std::string("\x45\x23\x01\x00", 4) + "\x01\x01" +
                              std::string("\x50\x00\x2C\x01\x00\x00\x00\x00\x00\x00", 10) + kFont;
  ASSERT_EQ(by_hand.size(), 128u);
  ExpectBulletinRecord(ParseSauce(by_hand), 1, 0x12345, 300, "19950602");
  EXPECT_EQ(SauceRecord(SauceFileType::Ansi, 0x12345, 300, {1995, 6, 2}), by_hand);
}

TEST(SauceRecord, FieldsBeyondTheirRangeHoldTheirLargestValue) {
  // Cut to their low bits, 2^33 would read as 0 in 32 bits and 70000 as 4464 in 16. The record
  // holds the largest value instead.
  const SauceFields f =
      ParseSauce(SauceRecord(SauceFileType::Ascii, uint64_t{1} << 33, 70000, {2031, 12, 31}));
  ExpectBulletinRecord(f, 0, 0xFFFFFFFF, 0xFFFF, "20311231");
}

// A bulletin of several blocks: the record counts what went to the file before as well as what
// is still gathered.
TEST(SauceRecord, CountsEveryBlockOfALargeBulletin) {
  // Declared outside the block so that the bytes can still be read once the output and its files
  // are gone.
  FakeFileRecord ansi, plain;
  std::string expected_plain;
  {
    OutputSet output(std::make_unique<FakeOutputFile>(ansi),
                     std::make_unique<FakeOutputFile>(plain), nullptr, NewsConfig{});
    // Asked for before the first row, yet the record lands behind the last one.
    output.EndWithSauce({1999, 12, 31});
    // Row lengths run from 0 to 156 over and over, 1,597,072 bytes with the line ends, so blocks
    // do not fill at the same place in a row each time.
    for (int i = 0; i < 20000; ++i) {
      const std::string row(static_cast<size_t>(i % 157), 'x');
      output.WriteRow(Targets::AnsiPlainPrinter, "\x1B[m" + row, row);
      expected_plain += row + "\r\n";
    }
    output.Close();
  }
  // If a single block held all the rows, the test would not show that earlier blocks are counted.
  ASSERT_GT(expected_plain.size(), RowBlock::kBlockSize);
  // 129 is the 0x1A byte and the 128 bytes of the record.
  ASSERT_EQ(plain.bytes.size(), expected_plain.size() + 129);
  // Compared inside EXPECT_TRUE because a failing EXPECT_EQ would print both texts, over a million
  // bytes each.
  EXPECT_TRUE(plain.bytes.compare(0, expected_plain.size(), expected_plain) == 0);
  ExpectBulletinRecord(ParseSauce(plain.bytes.substr(expected_plain.size() + 1)), 0,
                       static_cast<uint32_t>(expected_plain.size()), 20000, "19991231");
  const size_t ansi_size = ansi.bytes.size() - 129;
  ExpectBulletinRecord(ParseSauce(ansi.bytes.substr(ansi_size + 1)), 1,
                       static_cast<uint32_t>(ansi_size), 20000, "19991231");
  // The ANSI size above was taken from the file itself; this ties it to the rows, each 3 bytes
  // longer by its ESC [ m.
  EXPECT_EQ(ansi_size, expected_plain.size() + 20000 * 3);
}

// --sauce on a whole run: both files end with 0x1A and their record; the record tells the size
// and the lines of the bulletin before the 0x1A, dated by BRAVIK_TODAY.
TEST(SauceRecord, ARunWithSauceEndsBothFilesWithTheirRecord) {
  MapEnvironment environment;
  environment.Set("BRAVIK", "C:\\WORK");
  environment.Set("BRAVIK_TODAY", "2026-02-28");
  MemoryFileSystem files;
  files.AddDirectory("C:\\WORK");
  files.AddDirectory("C:\\BBS");
  files.PutFile("C:\\WORK\\BRAVIK.CFG",
                "0;1;34\r\n40\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\nC:\\BBS\r\n0;1;33\r\n44\r\n");
  files.PutFile("C:\\WORK\\NEWS.TXT", "Title\r\nBody.\r\n");
  MemoryPrinter printer;

  // Runs the generator on the shared files with a fresh console and returns the ANSI file at index
  // 0 and the plain one at 1. The contents are copied out because the next run writes the same
  // files again.
  auto run = [&](std::vector<std::string> args) {
    ScriptedConsole console;
    TextScreen screen(console);
    EXPECT_EQ(RunGenerator(screen, files, printer, ProgramContext(environment, args)), 0);
    const std::vector<std::string> written{*files.File("C:\\WORK\\NEWS.ANS"),
                                           *files.File("C:\\WORK\\NEWS.ASC")};
    EXPECT_EQ(*files.File("C:\\BBS\\NEWS.ANS"), written[0]) << "the copy";
    EXPECT_EQ(*files.File("C:\\BBS\\NEWS.ASC"), written[1]) << "the copy";
    return written;
  };
  const std::vector<std::string> without = run({"/3"});
  for (const char* board : {"--board=classic", "--board=plain"}) {
    SCOPED_TRACE(board);
    const std::vector<std::string> plain_run = run({"/3", board});
    // The same board with and without --sauce, so the record and its 0x1A are the only difference
    // allowed.
    const std::vector<std::string> with = run({"/3", board, "--sauce"});
    for (int file = 0; file < 2; ++file) {
      const std::string& bulletin = plain_run[file];
      ASSERT_EQ(with[file].size(), bulletin.size() + 129);
      EXPECT_EQ(with[file].substr(0, bulletin.size()), bulletin);
      EXPECT_EQ(with[file][bulletin.size()], '\x1A');
      // Every line of the bulletin ends in CR LF, the last one too.
      size_t lines = 0;
      for (size_t at = bulletin.find("\r\n"); at != std::string::npos;
           at = bulletin.find("\r\n", at + 2)) {
        ++lines;
      }
      ASSERT_EQ(bulletin.substr(bulletin.size() - 2), "\r\n");
      ExpectBulletinRecord(ParseSauce(with[file].substr(bulletin.size() + 1)), file == 0 ? 1 : 0,
                           static_cast<uint32_t>(bulletin.size()), static_cast<uint16_t>(lines),
                           "20260228");
    }
  }
  // Naming the classic board gives the same bytes as naming none, and nothing of the earlier
  // records is left in the files.
  EXPECT_EQ(run({"/3", "--board=classic"}), without);
}

}  // namespace
}  // namespace bbs
