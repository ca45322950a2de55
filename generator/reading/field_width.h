// The width of the field every layout shows a body line in; a wrapped line breaks to fit it.
#ifndef GENERATOR_READING_FIELD_WIDTH_H_
#define GENERATOR_READING_FIELD_WIDTH_H_

#include <cstddef>

namespace bbs {

inline constexpr size_t kFieldWidth = 69;
inline constexpr int kFieldColumns = static_cast<int>(kFieldWidth);

}  // namespace bbs

#endif  // GENERATOR_READING_FIELD_WIDTH_H_
