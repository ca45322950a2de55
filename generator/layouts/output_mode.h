// The five layouts of the bulletin, chosen by /1 to /5.
#ifndef GENERATOR_LAYOUTS_OUTPUT_MODE_H_
#define GENERATOR_LAYOUTS_OUTPUT_MODE_H_

namespace bbs {

enum class OutputMode {
  ContinuousForm,  // /1: one long sheet of fan-fold paper
  StandardForm,    // /2: a title box per item
  FullScreen,      // /3: one item per page
  Windowed,        // /4: one window per item
  Shadowed,        // /5: all items under shaded title tabs
};

}  // namespace bbs

#endif  // GENERATOR_LAYOUTS_OUTPUT_MODE_H_
