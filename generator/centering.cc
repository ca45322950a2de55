#include "generator/centering.h"

#include "text/error_codes.h"

namespace bbs {

void RaiseIllegalCentring() { throw RunError(IllegalFunctionCall); }

}  // namespace bbs
