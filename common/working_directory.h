// The working directory of the generator and the editor, named by the environment variable
// BRAVIK: its value in upper case, always ending in one backslash. Both programs build it the
// same way, so that they find the same BRAVIK.CFG. The host gives BRAVIK in UTF-8; the programs
// hold it in CP437, a character without a CP437 form as "?". The file system still looks the
// directory up as BRAVIK spells it (dos_path.h), so such a name is found all the same.
#ifndef COMMON_WORKING_DIRECTORY_H_
#define COMMON_WORKING_DIRECTORY_H_

#include <string>
#include <string_view>

#include "textscreen/screen/dos_text.h"
#include "textscreen/files/host_names.h"

namespace bbs {

// Empty when BRAVIK is unset or empty.
inline std::string WorkingDirectoryFrom(std::string_view bravik) {
  std::string dir = DosUpperCase(DosNameFromHost(bravik));
  if (!dir.empty() && dir.back() != '\\') dir += '\\';
  return dir;
}

}  // namespace bbs

#endif  // COMMON_WORKING_DIRECTORY_H_
