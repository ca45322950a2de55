#include "generator/output/row_block.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "generator/output/output_set.h"
#include "host/run_error.h"
#include "testing/fake_output_file.h"
#include "testing/memory_printer.h"

namespace bbs {
namespace {

// Rows of many lengths, some longer than the whole block, written past several blocks: each
// file gets every row whole and in order, and the printer gets every plain row whole although
// blocks are handed over in the middle of rows.
TEST(RowBlock, RowsStayWholeAcrossBlocks) {
  FakeFileRecord ansi, plain;
  MemoryPrinter printer;
  std::string expected_ansi, expected_plain, expected_printer;
  {
    OutputSet output(std::make_unique<FakeOutputFile>(ansi),
                     std::make_unique<FakeOutputFile>(plain), &printer, NewsConfig{});
    for (int i = 0; i < 30000; ++i) {
      const size_t length =
          i % 1000 == 999 ? RowBlock::kBlockSize + 77 : static_cast<size_t>(i % 131);
      const std::string row(length, static_cast<char>('a' + i % 26));
      // Half the rows in pieces, half whole.
      if (i % 2 == 0) {
        output.AppendAnsi("\x1B[m", row);
        output.AppendPlain(PlacedLine{3, row, 0});
        output.EndRow(Targets::AnsiPlainPrinter);
      } else {
        output.WriteRow(Targets::AnsiPlainPrinter, "\x1B[m" + row, "   " + row);
      }
      expected_ansi += "\x1B[m" + row + "\r\n";
      expected_plain += "   " + row + "\r\n";
    }
    output.Close();
  }
  EXPECT_TRUE(ansi.bytes == expected_ansi);
  EXPECT_TRUE(plain.bytes == expected_plain);
  EXPECT_TRUE(printer.printed == expected_plain);
}

// Fails every write after the first ones, keeping nothing of the failing one.
class FailingFile : public OutputFile {
 public:
  FailingFile(std::string& bytes, int good_writes) : bytes_(bytes), goodWrites_(good_writes) {}
  void Write(std::string_view bytes) override {
    if (goodWrites_-- <= 0) throw RunError(ErrorCode::DiskFull);
    bytes_.append(bytes);
  }
  void Close() override {}

 private:
  std::string& bytes_;
  int goodWrites_;
};

// What reaches a file is always the beginning of what was written: after a failed hand-over
// nothing more goes to it, not even at destruction. Without a failure, destruction hands over
// everything, as the stop of a run on another error needs.
TEST(RowBlock, FileKeepsABeginningOfTheRows) {
  const std::string row(1000, 'x');
  for (int good_writes : {0, 1, 2, 1000}) {
    std::string bytes;
    std::string written;
    {
      RowBlock block(std::make_unique<FailingFile>(bytes, good_writes));
      try {
        // Rows for four blocks and a half, so that several hand-overs happen.
        for (size_t i = 0; i < 9 * RowBlock::kBlockSize / 2 / row.size(); ++i) {
          block.Append(row);
          block.EndLine();
          written += row + "\r\n";
        }
      } catch (const RunError& error) {
        EXPECT_EQ(error.code(), ErrorCode::DiskFull);
      }
    }
    EXPECT_EQ(written.compare(0, bytes.size(), bytes), 0) << good_writes;
    if (good_writes == 1000) {
      EXPECT_EQ(bytes.size(), written.size());
    } else {
      EXPECT_LT(bytes.size(), written.size()) << good_writes;
    }
  }
}

}  // namespace
}  // namespace bbs
