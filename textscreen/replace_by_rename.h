// Replacing a file whole: a new file is written beside it and renamed over it.
//
// A bulletin board must never show a half-written bulletin, and a failed save must leave the
// previous BRAVIK.CFG whole. So the new content goes to a temporary file in the same directory,
// is forced to the disk, and only then takes the place of the old file in one rename. A failure
// on the way removes the temporary file and leaves the old one as it was.
#ifndef TEXTSCREEN_REPLACE_BY_RENAME_H_
#define TEXTSCREEN_REPLACE_BY_RENAME_H_

#include <functional>
#include <string>

namespace bbs {

// Writes the content through fill (given the temporary file's descriptor; returns 0 or an errno)
// and renames the result to name in directory. The new file keeps the permissions of the file it
// replaces. Returns 0 or the errno of the first failure.
int ReplaceByRename(const std::string& directory, const std::string& name,
                    const std::function<int(int fd)>& fill);

}  // namespace bbs

#endif  // TEXTSCREEN_REPLACE_BY_RENAME_H_
