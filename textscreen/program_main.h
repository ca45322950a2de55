// The entry of each of the three programs.
//
// RunProgram picks the console (a terminal, or a pipe or file on standard output), builds the
// text screen and the file system over the real host, runs the program, and on every way out
// (normal end, ProgramEnd, an escaped error, SIGINT or SIGTERM) gives the terminal back as it was.
#ifndef TEXTSCREEN_PROGRAM_MAIN_H_
#define TEXTSCREEN_PROGRAM_MAIN_H_

#include "textscreen/file_system.h"
#include "textscreen/text_screen.h"

namespace bbs {

// A program: returns its exit status (it may also end by throwing ProgramEnd).
using Program = int (*)(TextScreen& screen, FileSystem& files);

int RunProgram(int argc, char** argv, Program program);

}  // namespace bbs

#endif  // TEXTSCREEN_PROGRAM_MAIN_H_
