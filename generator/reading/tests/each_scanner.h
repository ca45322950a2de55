// Runs a check once with the vector scanners of the news text and once with the portable ones
// (generator/reading/scanner_choice.h), so that one build tests the code of every processor.
#ifndef GENERATOR_READING_TESTS_EACH_SCANNER_H_
#define GENERATOR_READING_TESTS_EACH_SCANNER_H_

#include <gtest/gtest.h>

#include <functional>

#include "generator/reading/scanner_choice.h"

namespace bbs {

// Each run is named in the failures it meets; the vector scanners are on again afterwards.
inline void ForEachScanner(const std::function<void()>& check) {
  for (bool vectors : {true, false}) {
    SCOPED_TRACE(vectors ? "vector scanners" : "portable scanners");
    VectorScanners::Use(vectors);
    check();
  }
  VectorScanners::Use(true);
}

}  // namespace bbs

#endif  // GENERATOR_READING_TESTS_EACH_SCANNER_H_
