// A select-graphic-rendition sequence: the colours of every row the bulletin writes.
#ifndef GENERATOR_OUTPUT_SGR_H_
#define GENERATOR_OUTPUT_SGR_H_

#include <string>
#include <string_view>

namespace bbs {

// "\x1B[" + parameters + "m", the parameters inserted as they stand.
inline std::string Sgr(std::string_view parameters) {
  std::string sequence = "\x1B[";
  sequence += parameters;
  sequence += 'm';
  return sequence;
}

}  // namespace bbs

#endif  // GENERATOR_OUTPUT_SGR_H_
