// The names of temporary files, and what killed runs left of them.
//
// A new file is written under a temporary name beside its target (replace_by_rename.h). The name
// starts with ".~" and the target's name, so that it matches no name the programs look for, and
// holds the process id and a random part: ".~NEWS.ANS.4711.9f86d081884c7d65.tmp". The random part
// keeps another user from planting the names of the next runs; the process id tells a later run
// whether the file's maker is still at work. A run killed outright (kill -9) cannot remove its
// temporary files, so the next run of the same user removes them from each directory it writes
// in, before it writes there.
#ifndef HOST_FILES_LEFTOVER_TEMPORARY_FILES_H_
#define HOST_FILES_LEFTOVER_TEMPORARY_FILES_H_

#include <string>
#include <string_view>

namespace bbs {

// A fresh temporary name for a new file to take the place of name; a new random part each call.
// suffix ends the name (".tmp" for a new file).
std::string TemporaryNameFor(std::string_view name, std::string_view suffix = ".tmp");

// The process id in a temporary name that ends in suffix, or 0 when the name is not one.
long TemporaryNameProcess(std::string_view name, std::string_view suffix = ".tmp");

// Whether the process surely does not exist any more.
bool ProcessIsGone(long pid);

// Finishes in the directory that directory_fd holds (an O_PATH descriptor will do) the sets of
// new files that ended runs left half put in place (interrupted_exchanges.h), then removes the
// temporary files that the running user's processes left there and that are gone: regular files
// owned by the running user, under a temporary name whose process no longer exists and that no
// record of a set names. Only the names are removed (never what a link leads to). One listing
// of the directory serves both; a directory that cannot be read is left as it is.
void RemoveLeftoversOfEndedRuns(int directory_fd);

}  // namespace bbs

#endif  // HOST_FILES_LEFTOVER_TEMPORARY_FILES_H_
