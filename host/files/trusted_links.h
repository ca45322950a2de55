// Opening a file whose name may be a symbolic link that somebody else planted.
//
// The files a program reads or prints to by a fixed name (NEWS.TXT, BRAVIK.CFG, the printer) and
// the copy directory often lie in directories that other users may write. A run as root, or as
// the board's user, must not be led by such a user's link to a file or directory that only the
// run may read or write. So a link is followed only when it is the running user's own, or when
// it belongs to the owner of what it leads to (who could have given that away anyway): the rule
// Linux applies to links in shared directories. A link of root's is followed too, as nobody else
// can make one (/dev/stdout, the links udev makes for printers). The rule holds for every link met
// on the way, in the directories of the path as at its last name, each link judged against what
// its own chain ends at.
//
// The path is walked one name at a time through descriptors that open nothing (O_PATH), so that
// nothing another user swaps meanwhile can steer the walk elsewhere, and the file found is judged
// on that very inode before it is opened for real: a device or FIFO swapped in between a look and
// an open is never opened.
#ifndef HOST_FILES_TRUSTED_LINKS_H_
#define HOST_FILES_TRUSTED_LINKS_H_

#include <sys/stat.h>

#include <functional>
#include <string>

namespace bbs {

// What OpenThroughTrustedLinks or LookUpThroughTrustedLinks gave.
struct TrustedOpen {
  int fd = -1;                    // the open file, or -1
  int error = 0;                  // the errno of a failed open
  bool linkRefused = false;       // a link the rule does not follow (error is EACCES then)
  const char* refused = nullptr;  // why the judge refused the file found (error is EACCES then)
};

// Whether a file found may be opened: nullptr when it may, otherwise the reason in words.
using FileJudge = std::function<const char*(const struct stat& file)>;

struct TrustedOpenRules {
  // A link at the last name is refused outright (a file of the program's own, never a link).
  bool noLinkAtName = false;
  // Looks at the file found before it is opened; none lets every file be opened.
  FileJudge judge;
};

// What a lookup tells of each name it passes, before it goes on from there: the directory the name
// was found in (a descriptor that opens nothing, not to be kept), the name, and the status of
// what stands at that name (a link as itself).
using LookUpWatcher =
    std::function<void(int directory, const std::string& name, const struct stat& entry)>;

// Finds host_path by the rule above and gives a descriptor that opens nothing (O_PATH) of what it
// names: for a directory to work in by descriptor, or a file to judge before opening it. watch,
// when given, hears every name passed, those of the links followed included.
TrustedOpen LookUpThroughTrustedLinks(const std::string& host_path, bool no_link_at_name = false,
                                      const LookUpWatcher& watch = {});

// Opens host_path with open(2) flags, following links only by the rule above, after rules.judge
// accepted the file found.
TrustedOpen OpenThroughTrustedLinks(const std::string& host_path, int flags,
                                    const TrustedOpenRules& rules = {});

// Whether the file belongs to a user other than the running one and root.
bool IsOtherUsers(const struct stat& file);

// Whether the file is a FIFO of a user other than the running one and root: whoever writes or
// reads a FIFO can feed a run whatever it likes, or hold it as long as it likes, so only the
// running user's own and root's are used (as Linux's protected_fifos holds).
bool IsOtherUsersFifo(const struct stat& file);

// The path that names an open descriptor, whatever its file's names are now: "/proc/self/fd/N".
std::string PathOfDescriptor(int fd);

}  // namespace bbs

#endif  // HOST_FILES_TRUSTED_LINKS_H_
