/*
 * Picks the function that writes a given mode's layout; the caller runs it.
 */
#include "generator/layouts/layouts.h"

namespace bbs {

LayoutFunction LayoutFor(OutputMode mode) {
  // Without a default label, a compiler can warn when a new mode has no case.
  switch (mode) {
    case OutputMode::ContinuousForm:
      return WriteContinuousFormLayout;
    case OutputMode::StandardForm:
      return WriteStandardFormLayout;
    case OutputMode::FullScreen:
      return WriteFullScreenLayout;
    case OutputMode::Windowed:
      return WriteWindowedLayout;
    case OutputMode::Shadowed:
      return WriteShadowedLayout;
  }
  return WriteStandardFormLayout;  // not reached: the switch names every mode
}

}  // namespace bbs
