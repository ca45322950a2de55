#include "generator/centering.h"

#include "textscreen/error_codes.h"

namespace bbs {

void RaiseIllegalCentring() { throw RunError(IllegalFunctionCall); }

}  // namespace bbs
