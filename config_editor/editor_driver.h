// The configuration editor from start-up to its end.
#ifndef CONFIG_EDITOR_EDITOR_DRIVER_H_
#define CONFIG_EDITOR_EDITOR_DRIVER_H_

#include "textscreen/file_system.h"
#include "textscreen/text_screen.h"

namespace bbs {

// The whole run of bravset; returns the exit status.
int RunEditor(TextScreen& screen, FileSystem& files);

}  // namespace bbs

#endif  // CONFIG_EDITOR_EDITOR_DRIVER_H_
