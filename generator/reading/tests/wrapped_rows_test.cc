#include "generator/reading/wrapped_rows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/color_code_table.h"

#include "generator/reading/tests/each_scanner.h"

namespace bbs {
namespace {

std::vector<std::string> RowsOf(const std::string& line, size_t width,
                                const BoardCodes* codes = nullptr) {
  WrappedRows rows;
  rows.Start(line, width, codes);
  std::vector<std::string> out;
  for (std::string_view row; rows.Next(row);) out.emplace_back(row);
  return out;
}

struct WrapCase {
  const char* what;
  std::string line;
  std::vector<std::string> rows;
};

// Worked out by hand on a field of ten columns.
TEST(WrappedRows, BreaksAtTheLastBlankThatFits) {
  const WrapCase cases[] = {
      {"a line that fits is one row", "short", {"short"}},
      {"a line as long as the field", "abcdefghij", {"abcdefghij"}},
      {"an empty line", "", {""}},
      {"at the last blank within the field", "aaaa bbbb cccc", {"aaaa bbbb", "cccc"}},
      {"a word that fills the row, the blank after it dropped",
       "abcdefghij klm",
       {"abcdefghij", "klm"}},
      {"a word longer than the field at the field's width",
       "abcdefghijklmno",
       {"abcdefghij", "klmno"}},
      {"every blank at the break dropped", "aaaa   bbbbbbbb", {"aaaa", "bbbbbbbb"}},
      {"blanks at the start of the line stay", "  aaaa bbbbbbb", {"  aaaa", "bbbbbbb"}},
      {"blanks after the last break give no row", "abcdefghij   ", {"abcdefghij"}},
      {"a code at the field's width goes to the next row whole",
       "abcdefghi^Nxyz",
       {"abcdefghi", "^Nxyz"}},
      {"the colour goes on in the next row", "^Naaa bbbb cccc", {"^Naaa bbbb", "^Ncccc"}},
      {"an unrecognised code does not go on", "^1aaa bbbb cccc", {"^1aaa bbbb", "cccc"}},
      {"the last colour code before each break, counted in the row",
       "^Aaa ^Bbbbb cccc dddd",
       {"^Aaa", "^A^Bbbbb", "^Bcccc", "^Bdddd"}},
      {"the blank of a caret code is no break", "aaaaaaaa^ bbbb", {"aaaaaaaa^ ", "bbbb"}},
      {"a long word under a colour",
       "^Nabcdefghijklmnopqrstu",
       {"^Nabcdefgh", "^Nijklmnop", "^Nqrstu"}},
  };
  ForEachScanner([&] {
    for (const WrapCase& c : cases) EXPECT_EQ(RowsOf(c.line, 10), c.rows) << c.what;
  });
}

// A board's colour codes take no column and are never broken; caret codes keep their rules.
TEST(WrappedRows, ABoardsColourCodesTakeNoColumn) {
  const BoardCodes mystic(BoardDialect::Mystic);
  const WrapCase cases[] = {
      {"codes in a line that fits", "|14aaaa|07 bbbb|15.", {"|14aaaa|07 bbbb|15."}},
      {"the break counts the columns only",
       "|14aaaa|07 bbbb|15 cccc",
       {"|14aaaa|07 bbbb|15", "cccc"}},
      {"a long word: the codes before the break start the next row",
       "abcdefghij|14|07klm",
       {"abcdefghij", "|14|07klm"}},
      {"a code is never broken", "abcdefghi|14jkl", {"abcdefghi|14j", "kl"}},
      {"another code takes its columns", "aaaa |CLbbbb", {"aaaa", "|CLbbbb"}},
      {"a caret code counts as before", "^N|14aaaa bbbb", {"^N|14aaaa", "^Nbbbb"}},
  };
  ForEachScanner([&] {
    for (const WrapCase& c : cases) EXPECT_EQ(RowsOf(c.line, 10, &mystic), c.rows) << c.what;
  });
  // A WWIV heart with a blank is a colour code: its blank is no break.
  const BoardCodes wwiv(BoardDialect::Wwiv);
  EXPECT_EQ(RowsOf("aaaaaaa\x03 bb cc", 10, &wwiv),
            (std::vector<std::string>{"aaaaaaa\x03 bb", "cc"}));
}

// The rules walked character by character, as plainly as they read: what each byte is to the
// codes, then each row found from its start.
std::vector<std::string> RowsByTheRules(const std::string& line, size_t width,
                                        const BoardCodes* codes) {
  enum Role { Plain, CodeStart, CodeEnd, Hidden };
  std::vector<Role> roles(line.size(), Plain);
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '^') continue;
    roles[i] = CodeStart;
    if (i + 1 < line.size()) roles[++i] = CodeEnd;
  }
  size_t pos = 0;
  for (BoardCode code; codes != nullptr && codes->Next(line, pos, code);) {
    if (code.colour)
      std::fill_n(roles.begin() + static_cast<ptrdiff_t>(code.at), code.length, Hidden);
  }
  const auto break_blank = [&](size_t at) { return line[at] == ' ' && roles[at] == Plain; };
  std::vector<std::string> rows;
  std::string carried;
  for (pos = 0;;) {
    size_t past = pos;
    for (size_t columns = 0;
         past < line.size() && (columns < width - carried.size() || roles[past] == Hidden);
         ++past) {
      if (roles[past] != Hidden) ++columns;
    }
    if (past == line.size()) {
      rows.push_back(carried + line.substr(pos));
      return rows;
    }
    size_t end = 0;
    for (size_t at = past; at > pos && end == 0; --at) {
      if (break_blank(at) && !break_blank(at - 1)) end = at;
    }
    if (end == 0) {
      end = past;
      while (roles[end - 1] == Hidden) --end;
      if (roles[end - 1] == CodeStart) --end;
    }
    rows.push_back(carried + line.substr(pos, end - pos));
    for (size_t at = end; at-- > pos;) {
      if (roles[at] == CodeStart && !TranslateColorCode(line.substr(at, 2)).empty()) {
        carried = line.substr(at, 2);
        break;
      }
    }
    for (pos = end; pos < line.size() && break_blank(pos);) ++pos;
    if (pos == line.size()) return rows;
  }
}

// Long lines of words, blanks, caret codes and a board's codes, made at random: codes and blanks
// fall on every place of the line's words of 64 bytes. The same lines every time.
class RandomLines {
 public:
  std::string Next() {
    constexpr const char* kPieces[] = {"word", " ",   "  ",  "^N",  "^^",
                                       "^",    "^1",  "|14", "|07", "abcdefghijklmnopqrstuvwxyz",
                                       "x",    "^G ", " ^"};
    std::string line;
    const size_t length = 70 + Below(700);
    while (line.size() < length) line += kPieces[Below(std::size(kPieces))];
    return line;
  }

 private:
  uint64_t Below(uint64_t n) {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return (state_ >> 33) % n;
  }
  uint64_t state_ = 1995;
};

// On both fields of the layouts and a narrow one, each with and without a board's codes.
constexpr size_t kWidths[] = {10, 69, 70};

// Each row of random lines is the one the rules give.
TEST(WrappedRows, LongLinesGiveTheRowsTheRulesGive) {
  const BoardCodes mystic(BoardDialect::Mystic);
  ForEachScanner([&] {
    RandomLines lines;
    for (int n = 0; n < 400; ++n) {
      const std::string line = lines.Next();
      for (size_t width : kWidths) {
        for (const BoardCodes* codes : {static_cast<const BoardCodes*>(nullptr), &mystic}) {
          ASSERT_EQ(RowsOf(line, width, codes), RowsByTheRules(line, width, codes))
              << line << " width " << width << (codes ? " with board codes" : "");
        }
      }
    }
  });
}

// The code starts a row is given with are those a reading of the row alone finds: a carried
// colour code before the line's own, none past the row's end. On the same random lines.
TEST(WrappedRows, RowsComeWithTheirOwnCodeStarts) {
  const BoardCodes mystic(BoardDialect::Mystic);
  RandomLines lines;
  for (int n = 0; n < 400; ++n) {
    const std::string line = lines.Next();
    for (size_t width : kWidths) {
      for (const BoardCodes* codes : {static_cast<const BoardCodes*>(nullptr), &mystic}) {
        WrappedRows rows;
        rows.Start(line, width, codes);
        for (std::string_view row; rows.Next(row);) {
          const ShortMarks* given = rows.rowCodeStarts();
          ASSERT_EQ(given != nullptr, row.size() <= kShortMarked) << row;
          if (given == nullptr) continue;
          ShortMarks found = MarkShort(row, '^');
          KeepShortCodeStarts(found);
          ASSERT_EQ(given->words[0], found.words[0]) << "[" << row << "] of [" << line << "]";
          ASSERT_EQ(given->words[1], found.words[1]) << "[" << row << "] of [" << line << "]";
        }
      }
    }
  }
}

// A row is read from its own start, as the layout and the board read it: however a row starts
// inside what the line's first reading took for one code, it takes no more than the field.
TEST(WrappedRows, EachRowFitsTheFieldAsReadFromItsOwnStart) {
  const struct {
    BoardDialect dialect;
    std::string line;
  } cases[] = {
      // Hearts before hearts: the line reads pairs of them, a row that starts at the second of
      // a pair reads the heart after it with the letter that follows as a colour.
      {BoardDialect::Wwiv, "ab " + std::string(81, '\x03') +
                               "four \x03"
                               "1five and more words"},
      {BoardDialect::Wwiv, std::string(9, 'x') +
                               "\x03\x03\x03"
                               "f" +
                               std::string(30, 'g')},
      // "||a" is a pair shown as typed, "|14" after it a colour; from the second bar on,
      // "|a|" is shown as typed and "14" takes two columns.
      {BoardDialect::Mystic, std::string(9, 'x') + "||a|14" + std::string(30, 'y')},
      {BoardDialect::Mystic, "|14" + std::string(200, 'z') + "|07 " + std::string(50, 'w')},
  };
  for (const auto& c : cases) {
    const BoardCodes codes(c.dialect);
    for (size_t width : {size_t{10}, size_t{11}, size_t{12}, size_t{69}}) {
      for (const std::string& row : RowsOf(c.line, width, &codes)) {
        EXPECT_LE(row.size() - codes.HiddenBytes(row), width)
            << "[" << row << "] of [" << c.line << "] in " << width;
      }
    }
  }
}

TEST(WrappedRows, RowsOfABodyFieldKeepTheWholeText) {
  // 30 words of four letters: 14 fit in 69 columns (14 * 5 - 1 = 69).
  std::string line;
  for (int i = 0; i < 30; ++i) line += std::string(i == 0 ? "" : " ") + "word";
  const std::string fourteen = line.substr(0, 69);
  EXPECT_EQ(RowsOf(line, 69), (std::vector<std::string>{fourteen, fourteen, "word word"}));
}

TEST(WrappedRows, StartsAfreshOnEachLine) {
  WrappedRows rows;
  rows.Start("^Naaaa bbbbbbbb", 10);
  std::string_view row;
  ASSERT_TRUE(rows.Next(row));
  rows.Start("cccc", 10);
  ASSERT_TRUE(rows.Next(row));
  EXPECT_EQ(row, "cccc");  // no colour of the line before
  EXPECT_FALSE(rows.Next(row));
}

}  // namespace
}  // namespace bbs
