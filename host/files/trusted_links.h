// Opening a file whose name may be a symbolic link that somebody else planted.
//
// The files a program reads or prints to by a fixed name (NEWS.TXT, BRAVIK.CFG, the printer)
// often lie in a directory that other users may write. A run as root, or as the board's user,
// must not be led by such a user's link to a file that only the run may read or write. So a link
// at the name is followed only when it is the running user's own, or when it belongs to the owner
// of the file it leads to (who could have given that file away anyway): the rule Linux applies
// to links in shared directories. A link of root's is followed too, as nobody else can make one
// (/dev/stdout, the links udev makes for printers). Every link of a chain is held to the rule,
// each judged against the file at the chain's end.
#ifndef HOST_FILES_TRUSTED_LINKS_H_
#define HOST_FILES_TRUSTED_LINKS_H_

#include <string>

namespace bbs {

// What OpenThroughTrustedLinks gave.
struct TrustedOpen {
  int fd = -1;               // the open file, or -1
  int error = 0;             // the errno of a failed open
  bool linkRefused = false;  // a link the rule does not follow (error is EACCES then)
};

// Opens host_path with open(2) flags, following a symbolic link at its last component only by
// the rule above. The link and the file it leads to are looked at through descriptors, so that
// swapping them meanwhile cannot steer the open elsewhere.
TrustedOpen OpenThroughTrustedLinks(const std::string& host_path, int flags);

}  // namespace bbs

#endif  // HOST_FILES_TRUSTED_LINKS_H_
