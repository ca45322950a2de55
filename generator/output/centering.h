// The bulletin's centring: a text between two equal runs of blanks, each half of the room the
// text leaves of its field (common/centering.h). Every layout cuts its texts before it centres
// them; a text too long for its field is an illegal call that ends the run.
#ifndef GENERATOR_OUTPUT_CENTERING_H_
#define GENERATOR_OUTPUT_CENTERING_H_

#include <cstddef>

#include "common/centering.h"

namespace bbs {

// Raises RunError(IllegalFunctionCall): a text too long to be centred.
[[noreturn]] void RaiseIllegalCentring();

// The blanks on each side of a text of length characters centred in width; a text longer than
// width + 1 raises RunError(IllegalFunctionCall).
inline size_t CenterPad(size_t length, int width) {
  const long p = CenterOffset(static_cast<long>(length), width);
  if (p < 0) RaiseIllegalCentring();
  return static_cast<size_t>(p);
}

}  // namespace bbs

#endif  // GENERATOR_OUTPUT_CENTERING_H_
