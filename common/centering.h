// Centring a text, as every centring of the system does it: half of the room the text leaves is
// set before it, a half rounded to the even neighbour (29.5 to 30, 28.5 to 28, -0.5 to 0).
//
// The bulletin puts that many blanks on each side of a text; the screens start a text at that
// column (counted from 1), the generator's on 80 columns and the editor's on 85, which sets its
// texts a little right of the middle.
#ifndef COMMON_CENTERING_H_
#define COMMON_CENTERING_H_

namespace bbs {

constexpr long HalfToEven(long value) {
  const long floor_half = value >= 0 ? value / 2 : -((-value + 1) / 2);
  if (value % 2 == 0 || floor_half % 2 == 0) return floor_half;
  return floor_half + 1;
}

// Half of what a text of length characters leaves of width; negative for a text longer than
// width + 1.
constexpr long CenterOffset(long length, long width) { return HalfToEven(width - length); }

static_assert(HalfToEven(59) == 30 && HalfToEven(57) == 28 && HalfToEven(-1) == 0 &&
              HalfToEven(-3) == -2 && HalfToEven(37) == 18);
static_assert(CenterOffset(44, 80) == 18 && CenterOffset(43, 80) == 18 &&
              CenterOffset(45, 80) == 18 && CenterOffset(70, 69) == 0);

}  // namespace bbs

#endif  // COMMON_CENTERING_H_
