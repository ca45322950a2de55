#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "generator/reading/news_text_reader.h"
#include "generator/reading/news_warnings.h"
#include "generator/reading/title_warnings.h"
#include "host/process/program_context.h"
#include "testing/captured_diagnostics.h"
#include "testing/map_environment.h"
#include "testing/memory_input_file.h"

namespace bbs {
namespace {

// The warnings that reading the text's first line as a title line draws; codes, when given,
// are one more kind of code the title is looked at for.
std::vector<std::string> WarningsOfTitle(const std::string& text,
                                         const TitleCodes* codes = nullptr) {
  MapEnvironment environment;
  CapturedDiagnostics said;
  const ProgramContext context(environment, {}, &said);
  NewsWarnings warnings(context);
  NewsTextReader reader(std::make_unique<MemoryInputFile>(text));
  reader.SetWarnings(warnings);
  if (codes != nullptr) reader.AddTitleCodes(*codes);
  reader.ReadTitleLine();
  return said.lines;
}

// The date starts at the first "|": a second one is part of it, and the warning quotes the date
// the bulletin shows (in UTF-8, its start when it is long), not what the cut of it leaves.
TEST(TitleLineWarnings, ASecondBarSaysWhereTheDateStarts) {
  const struct {
    std::string text;
    std::string date;  // as quoted
  } cases[] = {
      {"Trade Wars tournament | round 2|2027-01-05", "\" round 2|2027-01-05\""},
      {"||", "\"|\""},
      {"Caf\x82|r\x82sum\x82|2027", "\"r\xC3\xA9sum\xC3\xA9|2027\""},
      {"Long|" + std::string(45, 'x') + "|2027", "\"" + std::string(40, 'x') + "...\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WarningsOfTitle(c.text + "\r\nbody\r\n"),
              std::vector<std::string>{
                  "NEWS.TXT:1: title line with more than one \"|\": the date starts at the "
                  "first, so it is " +
                  c.date})
        << c.text;
  }
}

// A title line shows caret codes as typed: one warning names those of the title and the date.
TEST(TitleLineWarnings, CaretColorCodesAreShownAsTyped) {
  const struct {
    std::string text;
    std::string codes;
  } cases[] = {
      {"^Nnews^a", "\"^N\", \"^a\""},
      {"News|^^2027^[", "\"^^\", \"^[\""},
      {"^A^B|^C^D", "\"^A\", \"^B\", \"^C\", ..."},
      {"^^^N", "\"^^\", \"^N\""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WarningsOfTitle(c.text),
              std::vector<std::string>{"NEWS.TXT:1: codes in a title line are shown as typed: " +
                                       c.codes})
        << c.text;
  }
}

// Nothing to say of a title line with one "|" and no colour code: a caret before a character
// that makes no code is a caret.
TEST(TitleLineWarnings, AnOrdinaryTitleLineIsSilent) {
  for (const std::string text :
       {"News|2027-01-05", "News", "|2027", "News|", "x^2 and 3^", "^@^1"}) {
    EXPECT_TRUE(WarningsOfTitle(text).empty()) << text;
  }
}

// A kind of code that a board profile would add: "@X" and the two characters after it.
class AtCodes final : public TitleCodes {
 public:
  void Find(std::string_view text, std::vector<std::string_view>& found) const override {
    for (size_t at = text.find("@X"); at != std::string_view::npos; at = text.find("@X", at + 4)) {
      found.push_back(text.substr(at, 4));
    }
  }
};

TEST(TitleLineWarnings, MoreKindsOfCodesJoinTheOneWarning) {
  const AtCodes at_codes;
  EXPECT_EQ(WarningsOfTitle("^Nnews @X1F|2027", &at_codes),
            std::vector<std::string>{
                "NEWS.TXT:1: codes in a title line are shown as typed: \"^N\", \"@X1F\""});
  EXPECT_EQ(
      WarningsOfTitle("News|@X07", &at_codes),
      std::vector<std::string>{"NEWS.TXT:1: codes in a title line are shown as typed: \"@X07\""});
  EXPECT_TRUE(WarningsOfTitle("News|2027", &at_codes).empty());
}

}  // namespace
}  // namespace bbs
