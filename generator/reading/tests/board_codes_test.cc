// The codes of each board found as its own code reader finds them.

#include "generator/reading/board_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bbs {
namespace {

// Each code of text: "C" for a colour, "O" for another, then where it starts and its bytes.
std::string Codes(BoardDialect dialect, std::string_view text) {
  const BoardCodes codes(dialect);
  std::string found;
  size_t pos = 0;
  for (BoardCode code; codes.Next(text, pos, code);) {
    if (!found.empty()) found += ' ';
    found +=
        (code.colour ? "C" : "O") + std::to_string(code.at) + "+" + std::to_string(code.length);
  }
  return found;
}

TEST(BoardCodes, EachBoardsCodesAsItsReaderTakesThem) {
  const struct {
    BoardDialect dialect;
    std::string text;
    std::string codes;
  } cases[] = {
      // Ctrl-A attribute codes of either case are colours; every other Ctrl-A code acts.
      {BoardDialect::Synchronet, "\x01Yyellow\x01n", "C0+2 C8+2"},
      {BoardDialect::Synchronet,
       "\x01"
       "4\x01+\x01-\x01_\x01H\x01I\x01"
       "E",
       "C0+2 C2+2 C4+2 C6+2 C8+2 C10+2 C12+2"},
      {BoardDialect::Synchronet,
       "\x01L\x01P\x01Q\x01X\x01"
       "8\x01"
       "D",
       "O0+2 O2+2 O4+2 O6+2 O8+2 O10+2"},
      {BoardDialect::Synchronet, "spot \x01~x here", "O5+3"},
      {BoardDialect::Synchronet, "end\x01", "O3+1"},
      {BoardDialect::Synchronet, "|14TW2002|07 and |5x", "C0+3 C9+3"},
      {BoardDialect::Synchronet, "@CLS@ and @EXEC:lord@", "O0+5 O10+11"},
      {BoardDialect::Synchronet, "mail sysop@example.org, @10@ or @ two @", ""},
      // A caret takes the character after it first: "^\x01" is a caret code, then "L" text.
      {BoardDialect::Synchronet, "^\x01L", ""},
      // A code that would run into a caret code meets what the caret code becomes.
      {BoardDialect::Synchronet, "\x01^A", "O0+1"},
      // Mystic's "|" takes two characters whatever they are.
      {BoardDialect::Mystic, "... -> |14TW2002|07.", "C7+3 C16+3"},
      {BoardDialect::Mystic, "|00|09|10|16|23|T0|T9", "C0+3 C3+3 C6+3 C9+3 C12+3 C15+3 C18+3"},
      {BoardDialect::Mystic, "|CL|PA|DFnews|UH|24|2Z|!1|[X10",
       "O0+3 O3+3 O6+3 O13+3 O16+3 O19+3 O22+3 O25+3"},
      {BoardDialect::Mystic, "|cl ||14 | 14 |!x |ZZ", ""},
      {BoardDialect::Mystic, "bar|", ""},
      {BoardDialect::Mystic, "one|C", "O3+2"},
      // WWIV: one or two digits, "|#" with one, a heart with any printable character.
      {BoardDialect::Wwiv, "|7x|123|#2|#", "C0+2 C3+3 C7+3 C10+2"},
      {BoardDialect::Wwiv,
       "\x03"
       "1red\x03"
       "0",
       "C0+2 C5+2"},
      {BoardDialect::Wwiv,
       "|@!|@N|{pausescr}|[2J|[K\x0F"
       "ab",
       "O0+3 O3+3 O6+11 O17+4 O21+3 O24+3"},
      {BoardDialect::Wwiv, "a|b ||14", "C5+3"},
      {BoardDialect::Wwiv, "\x03\x01", "O0+2"},
      // PCBoard codes as Icy Board reads them.
      {BoardDialect::PcBoard, "@X0Fhi@x1e@XZZ", "C0+4 C6+4"},
      {BoardDialect::PcBoard, "@CLS@ @HANGUP@ @USER@", "O0+5 O6+8 O15+6"},
      {BoardDialect::PcBoard, "user@host, @@X1F", "C12+4"},
      {BoardDialect::Talisman, "|05|23|24|CL @PAUSE@ |cl", "C0+3 C3+3 O9+3 O13+7"},
      // ENiGMA's art takes no pipe code; its MCI codes are replaced.
      {BoardDialect::Enigma, "100%OK |14 %ab %UN123 %TL(1,2)x", "O3+3 O15+5 O22+8"},
      {BoardDialect::None, "|CL @CLS@ \x01L %UN", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Codes(c.dialect, c.text), c.codes);
  }
}

TEST(BoardCodes, ColourCodesTakeNoColumnAndAreNeverSplit) {
  const BoardCodes mystic(BoardDialect::Mystic);
  const std::string text = "|14TW2002|07.";
  EXPECT_EQ(mystic.HiddenBytes(text), 6u);
  EXPECT_EQ(mystic.FitColumns(text, 3), 6u);   // "|14TW2"
  EXPECT_EQ(mystic.FitColumns(text, 6), 12u);  // the code after the last column goes with it
  EXPECT_EQ(mystic.FitColumns(text, 7), 13u);  // all of it
  EXPECT_EQ(mystic.FitColumns(text, 0), 3u);   // nothing shown but the first code
  // Another code is shown as typed to the bulletin: each of its characters takes a column.
  EXPECT_EQ(mystic.FitColumns("|CLabc", 4), 4u);
  EXPECT_EQ(mystic.HiddenBytes("|CLabc"), 0u);
  // Caret codes keep their rules: two characters each.
  EXPECT_EQ(mystic.FitColumns("^A|07xy", 3), 6u);
  const BoardCodes none;
  EXPECT_EQ(none.FitColumns(text, 6), 6u);
  EXPECT_EQ(none.HiddenBytes(text), 0u);
}

TEST(BoardCodes, AWarningNamesTheCodeAsTyped) {
  EXPECT_EQ(BoardCodeWarning(BoardDialect::Synchronet, "\x01L"),
            "board code \"Ctrl-A L\" is no colour: the board acts on it (a clear, a pause, a "
            "caller's data, a file or a module) instead of showing it");
  EXPECT_EQ(BoardCodeWarning(BoardDialect::Enigma, "%OK"),
            "board code \"%OK\" is replaced by the board's data, and its own characters are not "
            "shown");
}

}  // namespace
}  // namespace bbs
