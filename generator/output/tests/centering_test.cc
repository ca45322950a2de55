// The bulletin's centring: equal blanks on each side, a half going to the even neighbour, and a
// text too long for its field an illegal call.
#include "generator/output/centering.h"

#include <gtest/gtest.h>

#include <string>

#include "generator/output/tests/center_text.h"
#include "host/run_error.h"
#include "testing/error_of.h"

namespace bbs {
namespace {

struct CenterCase {
  int length;
  int width;
  int pad;  // blanks on each side
};

TEST(CenterText, HalvesRoundToTheEvenNeighbour) {
  const CenterCase cases[] = {
      {16, 75, 30},  // 29.5
      {12, 69, 28},  // 28.5
      {11, 75, 32},  // 32
      {70, 69, 0},   // -0.5
      {68, 69, 0},   // 0.5
      {66, 69, 2},   // 1.5
      {0, 69, 34},   // 34.5
      {69, 69, 0},   // 0
  };
  for (const CenterCase& c : cases) {
    std::string text(static_cast<size_t>(c.length), 'x');
    std::string pad(static_cast<size_t>(c.pad), ' ');
    EXPECT_EQ(CenterText(text, c.width), pad + text + pad) << c.length << " in " << c.width;
  }
}

TEST(CenterText, TextLongerThanWidthPlusOneIsAnIllegalCall) {
  for (int length : {71, 72, 100}) {
    EXPECT_EQ(ErrorOf([&] { CenterText(std::string(static_cast<size_t>(length), 'x'), 69); }),
              ErrorCode::IllegalFunctionCall)
        << length;
  }
}

}  // namespace
}  // namespace bbs
