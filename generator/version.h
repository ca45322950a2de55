// The generator's version, shown at start-up, on the title screen and in every bulletin's banner.
#ifndef GENERATOR_VERSION_H_
#define GENERATOR_VERSION_H_

namespace bbs {

inline constexpr const char* kGeneratorVersion = "4.07";

}  // namespace bbs

#endif  // GENERATOR_VERSION_H_
