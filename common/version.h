// The version of the bulletin tools: the generator shows it at start-up, on the title screen and
// in every bulletin's banner, and each program answers it to --version.
#ifndef COMMON_VERSION_H_
#define COMMON_VERSION_H_

namespace bbs {

inline constexpr const char* kGeneratorVersion = "4.07";

}  // namespace bbs

#endif  // COMMON_VERSION_H_
