#include "generator/output/placed_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/output/body_line_renderer.h"
#include "generator/output/tests/center_text.h"
#include "generator/output/tests/rendered_line.h"
#include "generator/reading/field_width.h"

namespace bbs {
namespace {

// text filled with blanks on the right, or cut, to exactly width characters.
std::string Fitted(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// Both forms of a placed line, written through the row interface.
RenderedLine RenderPlaced(const PlacedLine& line) {
  const CodeReplacements replacements("44");
  std::string ansi(RenderedBound(line, replacements), '\0');
  std::string plain(ansi.size(), '\0');
  const RenderedEnds ends = RenderBodyLine(line, replacements, ansi.data(), plain.data());
  ansi.resize(static_cast<size_t>(ends.ansi - ansi.data()));
  plain.resize(static_cast<size_t>(ends.plain - plain.data()));
  return RenderedLine{ansi, plain};
}

// A line kept as counts of blanks renders exactly as the field built of blanks and text: above
// all a caret at the end of the text, which takes the first blank after it as its code
// character, and texts that the cut shortens.
TEST(PlacedLine, RendersAsTheFieldItStandsFor) {
  const std::vector<std::string> texts = {
      "",
      "a",
      "^",
      "^^",
      "ab^",
      "^^^",
      "x^N",
      "^Nword^",
      "^ ^ ",
      "end^",
      "a^^^b",
      std::string(67, 'w') + "^",
      std::string(68, 'w') + "^",
      std::string(69, 'w') + "^",
      std::string(68, 'w') + "^N",
      std::string(70, '^'),
      std::string(64, 'q') + "^^^^^N",
  };
  for (const std::string& text : texts) {
    const PlacedLine centred = CenterPlaced(text, 69);
    const struct {
      PlacedLine placed;
      std::string field;
    } forms[] = {
        {centred, CenterText(text, 69)},
        {CutPlaced(centred, 69), CenterText(text, 69).substr(0, 69)},
        {FitPlaced(centred, 69), Fitted(CenterText(text, 69), 69)},
        {CutPlaced(centred, 3), CenterText(text, 69).substr(0, 3)},
    };
    for (const auto& form : forms) {
      ASSERT_EQ(form.placed.size(), form.field.size()) << text;
      const RenderedLine expected = RenderBodyLine(form.field, "44");
      const RenderedLine rendered = RenderPlaced(form.placed);
      EXPECT_EQ(rendered.ansi, expected.ansi) << "[" << text << "]";
      EXPECT_EQ(rendered.plain, expected.plain) << "[" << text << "]";
    }
  }
}

// A board's colour codes take no column: a centred line counts the columns of what shows, and a
// cut takes columns off its end, never part of a code.
TEST(PlacedLine, ABoardsColourCodesTakeNoColumn) {
  const BoardCodes synchronet(BoardDialect::Synchronet);
  const std::string text = "\x01Yabc\x01N";  // 3 columns
  const PlacedLine centred = CenterPlaced(text, &synchronet, 9);
  EXPECT_EQ(centred.left, 3u);
  EXPECT_EQ(centred.right, 3u);
  EXPECT_EQ(centred.size(), 9u);
  const PlacedLine cut = CutPlaced(centred, 5);
  EXPECT_EQ(cut.left, 3u);
  EXPECT_EQ(cut.text, "\x01Yab");
  EXPECT_EQ(cut.right, 0u);
  EXPECT_EQ(cut.size(), 5u);
  const PlacedLine left = LeftPlaced("\x01Yabcdef", &synchronet, 4);
  EXPECT_EQ(left.text, "\x01Yabcd");
  EXPECT_EQ(left.right, 0u);
  EXPECT_TRUE(left.codeBlanksAfter);
  const PlacedLine fitted = FitPlaced(CenterPlaced("@X1Fhi", nullptr, 9), 9);
  EXPECT_EQ(fitted.left + fitted.text.size() + fitted.right, 9u);  // without codes: characters
}

}  // namespace
}  // namespace bbs
