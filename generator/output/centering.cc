/*
 * Raises the error for CenterPad, outside its inline code.
 */
#include "generator/output/centering.h"

#include "host/run_error.h"

namespace bbs {

void RaiseIllegalCentring() { throw RunError(ErrorCode::IllegalFunctionCall); }

}  // namespace bbs
