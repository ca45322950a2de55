// The working directory of the generator and the editor, named by the environment variable
// BRAVIK: its value in upper case, always ending in one backslash. Both programs build it the
// same way, so that they find the same BRAVIK.CFG.
#ifndef COMMON_WORKING_DIRECTORY_H_
#define COMMON_WORKING_DIRECTORY_H_

#include <string>
#include <string_view>

#include "textscreen/dos_text.h"

namespace bbs {

// Empty when BRAVIK is unset or empty.
inline std::string WorkingDirectoryFrom(std::string_view bravik) {
  std::string dir = DosUpperCase(bravik);
  if (!dir.empty() && dir.back() != '\\') dir += '\\';
  return dir;
}

}  // namespace bbs

#endif  // COMMON_WORKING_DIRECTORY_H_
