// Names of files and directories as the host spells them.
//
// The programs hold names in code page 437; the host names its files in UTF-8. A byte from 0x80
// up stands for its Unicode character ("CAF\x90" is "CAFÉ"), the bytes below stay themselves.
// Case is ignored the DOS way, for A to Z and for the CP437 letters that have both cases
// (Ç É Ä Å Æ Ö Ü Ñ and their small forms), and for nothing else.
#ifndef HOST_FILES_HOST_NAMES_H_
#define HOST_FILES_HOST_NAMES_H_

#include <string>
#include <string_view>

namespace bbs {

// A CP437 name in the host's spelling.
std::string HostNameFromDos(std::string_view dos);

// A host name as the programs show it: characters without a CP437 form become "?".
std::string DosNameFromHost(std::string_view host);

// Whether two host names are the same name ignoring case. A byte that is not part of valid UTF-8
// matches only itself.
bool HostNamesMatchIgnoringCase(std::string_view a, std::string_view b);

}  // namespace bbs

#endif  // HOST_FILES_HOST_NAMES_H_
