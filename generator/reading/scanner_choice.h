// Which of each pair of news text scanners runs (vector_scanning.h): the one that tests sixteen
// bytes at once, where it is built and the processor has what it needs, or the portable one.
// A program never changes the choice; tests and fuzzers turn the vector scanners off to run the
// portable ones in the same build, and on again.
#ifndef GENERATOR_READING_SCANNER_CHOICE_H_
#define GENERATOR_READING_SCANNER_CHOICE_H_

namespace bbs {

class VectorScanners {
 public:
  static bool on() { return on_; }
  // Read at every scan, so the choice holds from the next one.
  static void Use(bool on) { on_ = on; }

 private:
  static inline bool on_ = true;
};

}  // namespace bbs

#endif  // GENERATOR_READING_SCANNER_CHOICE_H_
