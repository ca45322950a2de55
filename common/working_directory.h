// The working directory of the generator and the editor, named by the environment variable
// BRAVIK: its value in upper case, always ending in one backslash. Both programs build it the
// same way, so that they find the same BRAVIK.CFG. The host gives BRAVIK in UTF-8; the programs
// hold it in CP437, a character without a CP437 form as "?". The file system still looks the
// directory up as BRAVIK spells it (dos_path.h), so such a name is found all the same.
#ifndef COMMON_WORKING_DIRECTORY_H_
#define COMMON_WORKING_DIRECTORY_H_

#include <string>
#include <string_view>

#include "host/files/host_names.h"
#include "screen/text_screen.h"
#include "text/dos_text.h"

namespace bbs {

// Empty when BRAVIK is unset or empty.
inline std::string WorkingDirectoryFrom(std::string_view bravik) {
  std::string dir = DosUpperCase(DosNameFromHost(bravik));
  if (!dir.empty() && dir.back() != '\\') dir += '\\';
  return dir;
}

// What both programs say on standard error when BRAVIK is missing.
inline constexpr std::string_view kMissingEnvironmentLine =
    "the working directory BRAVIK is not set (export BRAVIK=/srv/bbs/news)";

// What both programs print on the plain console when BRAVIK is missing: how to set it. Each
// says in its own word what happened to the buffer ("defined", "detected").
inline void ExplainMissingEnvironment(TextScreen& screen, std::string_view what_happened) {
  screen.Print("", true);
  screen.Print("Environment buffer was not " + std::string(what_happened) + ".", true);
  for (const char* line : {"You must set it up like this, in your AUTOEXEC.BAT:", "",
                           "Syntax : SET BRAVIK={drive}{path}", "Example: SET BRAVIK=C:\\RA\\NEWS",
                           "On Linux: export BRAVIK=/srv/bbs/news", "", ""}) {
    screen.Print(line, true);
  }
}

}  // namespace bbs

#endif  // COMMON_WORKING_DIRECTORY_H_
