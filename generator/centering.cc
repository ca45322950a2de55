/*
 * Keeps the throw out of line, apart from the inline CenterPad.
 */
#include "generator/centering.h"

#include "text/error_codes.h"

namespace bbs {

void RaiseIllegalCentring() { throw RunError(ErrorCode::IllegalFunctionCall); }

}  // namespace bbs
