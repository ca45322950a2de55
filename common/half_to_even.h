// Halving a length to centre a text, as every centring of the system does it: a half goes to
// the even neighbour (29.5 to 30, 28.5 to 28, -0.5 to 0).
#ifndef COMMON_HALF_TO_EVEN_H_
#define COMMON_HALF_TO_EVEN_H_

namespace bbs {

constexpr long HalfToEven(long value) {
  const long floor_half = value >= 0 ? value / 2 : -((-value + 1) / 2);
  if (value % 2 == 0 || floor_half % 2 == 0) return floor_half;
  return floor_half + 1;
}

static_assert(HalfToEven(59) == 30 && HalfToEven(57) == 28 && HalfToEven(-1) == 0 &&
              HalfToEven(-3) == -2 && HalfToEven(37) == 18);

}  // namespace bbs

#endif  // COMMON_HALF_TO_EVEN_H_
