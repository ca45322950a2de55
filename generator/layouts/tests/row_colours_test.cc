// Under every board but the classic one, a board's own pause may come between any two rows of
// NEWS.ANS, drawn in the board's colours: each row must set every attribute of its colours
// before it paints a cell. The classic bulletin relies on the colours each row leaves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "common/news_config.h"
#include "generator/layouts/layouts.h"
#include "generator/output/board_profile.h"
#include "generator/output/output_set.h"
#include "generator/reading/news_text_reader.h"
#include "testing/fake_output_file.h"
#include "testing/memory_input_file.h"

namespace bbs {
namespace {

// Items with and without dates, an empty one, a separator at the end: every kind of row.
constexpr std::string_view kNews =
    "Opening hours|01.03.1995\nThe board is open.\n\\***\\\nEmpty|\n/***/\n"
    "New files\nTwenty new archives.\n^NYellow^G and grey.\n\\***\\\n";

std::string BulletinOf(OutputMode mode, const BoardProfile& board) {
  NewsTextReader reader(std::make_unique<MemoryInputFile>(std::string(kNews)));
  reader.SetBoardCodes(BoardCodes(board.codes));
  FakeFileRecord ansi, plain;
  const NewsConfig config = DefaultNewsConfig();
  OutputSet output(std::make_unique<FakeOutputFile>(ansi), std::make_unique<FakeOutputFile>(plain),
                   nullptr, config, board);
  const TitleLine first = reader.ReadTitleLine();
  LayoutFor(mode)(config, reader, first, output);
  output.Close();
  return ansi.bytes;
}

// The first cell a row paints, and whether a select-graphic-rendition sequence that resets
// every attribute ("\x1B[0;...m", "\x1B[0m" or "\x1B[m") comes before it; a row that paints
// nothing passes. Cursor moves paint nothing.
bool SetsItsColoursBeforePainting(std::string_view row) {
  bool reset = false;
  for (size_t i = 0; i < row.size();) {
    if (row[i] != '\x1B') return reset;
    const size_t end = row.find_first_of("ABCDHJKfm", i + 2);
    if (end == std::string_view::npos) return reset;
    if (row[end] == 'm') {
      const std::string_view parameters = row.substr(i + 2, end - i - 2);
      if (parameters.empty() || parameters == "0" || parameters.starts_with("0;")) reset = true;
    }
    i = end + 1;
  }
  return true;
}

TEST(RowColours, UnderEveryBoardButTheClassicOneEachRowSetsItsOwn) {
  const OutputMode modes[] = {OutputMode::ContinuousForm, OutputMode::StandardForm,
                              OutputMode::FullScreen, OutputMode::Windowed, OutputMode::Shadowed};
  for (size_t b = 0; b < BoardProfileCount(); ++b) {
    const BoardProfile& board = BoardProfileAt(b);
    for (const OutputMode mode : modes) {
      SCOPED_TRACE(std::string(board.name) + " /" + std::to_string(static_cast<int>(mode) + 1));
      const std::string bulletin = BulletinOf(mode, board);
      size_t unset = 0;
      for (size_t start = 0; start < bulletin.size();) {
        const size_t end = bulletin.find("\r\n", start);
        const std::string_view row = std::string_view(bulletin).substr(start, end - start);
        if (!SetsItsColoursBeforePainting(row)) {
          ++unset;
          if (board.RowsSetOwnColours()) {
            ADD_FAILURE() << "row without its own colours: " << row;
          }
        }
        start = end + 2;
      }
      // The classic bytes keep rows that take the colours of the row before.
      if (!board.RowsSetOwnColours() &&
          (mode == OutputMode::Windowed || mode == OutputMode::Shadowed)) {
        EXPECT_GT(unset, 0u);
      }
    }
  }
}

}  // namespace
}  // namespace bbs
