// The configuration editor bravset from start-up to its end: the working directory, the /CREATE
// dialog, the loading of BRAVIK.CFG, the scratch file, the main screen and the menu.
#ifndef CONFIG_EDITOR_EDITOR_DRIVER_H_
#define CONFIG_EDITOR_EDITOR_DRIVER_H_

#include "host/files/file_system.h"
#include "host/printer/printer.h"
#include "host/process/program_context.h"
#include "screen/text_screen.h"

namespace bbs {

// The whole run of bravset; returns the exit status: 0 after the normal end, 1 after an error
// stop or when the keyboard input ends before the editor does.
// It prints nothing: the printer is left alone.
int RunEditor(TextScreen& screen, FileSystem& files, Printer& printer,
              const ProgramContext& context);

}  // namespace bbs

#endif  // CONFIG_EDITOR_EDITOR_DRIVER_H_
