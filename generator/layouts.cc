#include "generator/layouts.h"

#include "generator/standard_form_layout.h"
#include "textscreen/error_codes.h"

namespace bbs {

LayoutFunction LayoutFor(OutputMode mode) {
  switch (mode) {
    case OutputMode::StandardForm:
      return WriteStandardFormLayout;
    default:
      // The other layouts are not attached yet.
      throw RunError(kUnexpectedError);
  }
}

}  // namespace bbs
