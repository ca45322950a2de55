#include "generator/output/body_line_renderer.h"

#include <gtest/gtest.h>

#include <string>

#include "generator/output/tests/rendered_line.h"
#include "generator/reading/tests/each_scanner.h"

namespace bbs {
namespace {

// The text background sequence that follows every code with textBack = "40".
const std::string kBack = "\x1B[40m";

struct RenderCase {
  const char* what;
  std::string line;
  std::string ansi;
  std::string plain;
};

TEST(RenderBodyLine, BothFormsOfALine) {
  const std::string sixty_three(63, 'x');
  const RenderCase cases[] = {
      {"no caret: both forms are the line", "  plain text  ", "  plain text  ", "  plain text  "},
      {"code and background, one blank each end", "a^Nb", " a\x1B[0;1;33m" + kBack + "b ", " ab "},
      {"lower case gives the same code", "^a^A",
       "  \x1B[0;34m" + kBack + "\x1B[0;34m" + kBack + "  ", "    "},
      {"^^ is blinking white", "^^x", " \x1B[0;1;5;37m" + kBack + "x ", " x "},
      {"three carets: ^^ then ^B", "^^^Bgo",
       "  \x1B[0;1;5;37m" + kBack + "\x1B[0;32m" + kBack + "go  ", "  go  "},
      {"caseless codes", "^[1^\\2^]3",
       "   \x1B[0;1;5;31m" + kBack + "1\x1B[0;1;5;35m" + kBack + "2\x1B[0;1;5;33m" + kBack + "3   ",
       "   123   "},
      {"caret and digit vanish, only the background stays", "a^1b", " a" + kBack + "b ", " ab "},
      {"caret and blank vanish", "a^ b", " a" + kBack + "b ", " ab "},
      {"a lone caret at the end widens the line by one", "ab^", " ab" + kBack + " ", " ab "},
      {"a line of only a caret", "^", " " + kBack + " ", "  "},
      {"69 characters with three codes stay 69 columns", "^A" + sixty_three + "^B^C",
       "   \x1B[0;34m" + kBack + sixty_three + "\x1B[0;32m" + kBack + "\x1B[0;36m" + kBack + "   ",
       "   " + sixty_three + "   "},
  };
  ForEachScanner([&] {
    for (const RenderCase& c : cases) {
      RenderedLine out = RenderBodyLine(c.line, "40");
      EXPECT_EQ(out.ansi, c.ansi) << c.what;
      EXPECT_EQ(out.plain, c.plain) << c.what;
    }
  });
}

// The caret map is gathered a chunk at a time (sixteen bytes, or eight for the portable
// scanners) and then the rest: a code at every place of a line of every length up to two words
// of the map, with a caret pair ("^^") across each edge, is found as a byte by byte reading
// finds it.
TEST(RenderBodyLine, CodesAtEveryPlaceOfEveryLength) {
  ForEachScanner([] {
    for (size_t length = 1; length <= 130; ++length) {
      for (size_t at = 0; at < length; ++at) {
        std::string line(length, 'x');
        line[at] = '^';
        if (at + 1 < length) line[at + 1] = at % 3 == 0 ? '^' : 'A';
        if (at + 2 < length && at % 3 == 0) line[at + 2] = 'B';
        std::string plain;
        size_t codes = 0;
        for (size_t i = 0; i < line.size(); ++i) {
          if (line[i] == '^') {
            ++codes;
            ++i;  // the code character
          } else {
            plain += line[i];
          }
        }
        const std::string blanks(codes, ' ');
        ASSERT_EQ(RenderBodyLine(line, "40").plain, blanks + plain + blanks)
            << "length " << length << ", caret at " << at;
      }
    }
  });
}

// A line may come with its code starts already found (a row of a wrapped line): the forms are
// those of the line marked afresh, a cut that leaves a caret last or drops a code included.
TEST(RenderBodyLine, CodeStartsGivenWithTheLineRenderAsFound) {
  const CodeReplacements replacements("40");
  const std::string lines[] = {"^Aab^^c^", "x^Bword^", std::string(60, 'w') + "^N" + "^^^Gz",
                               "^G" + std::string(70, 'v') + "^K" + std::string(30, 'u') + "^"};
  for (const std::string& line : lines) {
    ShortMarks starts = MarkShort(line, '^');
    KeepShortCodeStarts(starts);
    for (size_t cut = 0; cut <= line.size(); ++cut) {
      PlacedLine placed{2, std::string_view(line).substr(0, cut), 3};
      const RenderedLine found = RenderBodyLine(placed, replacements);
      placed.codeStarts = &starts;
      const RenderedLine given = RenderBodyLine(placed, replacements);
      EXPECT_EQ(given.ansi, found.ansi) << line << " cut to " << cut;
      EXPECT_EQ(given.plain, found.plain) << line << " cut to " << cut;
    }
  }
}

TEST(RenderBodyLine, TextBackgroundIsInsertedVerbatim) {
  EXPECT_EQ(RenderBodyLine("^Gx", "0;47").ansi, " \x1B[0;37m\x1B[0;47mx ");
  EXPECT_EQ(RenderBodyLine("^Gx", "").ansi, " \x1B[0;37m\x1B[mx ");
}

TEST(RenderBodyLine, ReusedBuffersHoldOnlyTheLatestLine) {
  RenderedLine out;
  RenderBodyLine("^Nfirst line, rather long", "40", out);
  RenderBodyLine("b", "40", out);
  EXPECT_EQ(out.ansi, "b");
  EXPECT_EQ(out.plain, "b");
}

// A line set from its field's first column ("^@LEFT") keeps its text there: the blanks that
// stand in for its codes all go after it, so a table with colours stays aligned.
TEST(RenderBodyLine, LeftLinesPutTheBlanksOfTheirCodesAfterTheText) {
  const CodeReplacements replacements("40");
  const struct {
    const char* what;
    std::string line;
    size_t width;
    std::string ansi;
    std::string plain;
  } cases[] = {
      {"no code: the field as it is", "ab", 5, "ab   ", "ab   "},
      {"two codes: their four blanks after the field's three", "^Aa^Bb", 9,
       "\x1B[0;34m" + kBack + "a\x1B[0;32m" + kBack + "b       ", "ab       "},
      {"a lone caret takes the blank after it, which gives two", "ab^", 6, "ab" + kBack + "    ",
       "ab    "},
  };
  for (const auto& c : cases) {
    const PlacedLine placed = LeftPlaced(c.line, c.width);
    std::string ansi(RenderedBound(placed, replacements), '\0');
    std::string plain(ansi.size(), '\0');
    const RenderedEnds ends = RenderBodyLine(placed, replacements, ansi.data(), plain.data());
    ansi.resize(static_cast<size_t>(ends.ansi - ansi.data()));
    plain.resize(static_cast<size_t>(ends.plain - plain.data()));
    EXPECT_EQ(ansi, c.ansi) << c.what;
    EXPECT_EQ(plain, c.plain) << c.what;
  }
}

}  // namespace
}  // namespace bbs
