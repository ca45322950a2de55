// The entry of each of the three programs.
//
// RunProgram answers --help and --version (ProgramUsage), catches the signals that end a program
// (InstallProgramSignals), picks the console (a terminal that can place the cursor, or else a pipe,
// a file or a terminal without cursor control on standard output), builds the text screen, the file
// system and the printer over the real host, runs the program with them and its context (the
// environment and the command line), and on every way out (normal end, an escaped error, a
// signal) gives the terminal back as it was.
#ifndef PROGRAM_PROGRAM_MAIN_H_
#define PROGRAM_PROGRAM_MAIN_H_

#include "host/files/file_system.h"
#include "host/printer/printer.h"
#include "host/process/program_context.h"
#include "program/program_usage.h"
#include "screen/text_screen.h"

namespace bbs {

// A program: returns its exit status.
using Program = int (*)(TextScreen& screen, FileSystem& files, Printer& printer,
                        const ProgramContext& context);

// What a program does with the terminal.
enum class TerminalUse {
  // Draws and reads no key (the generator, the colour table): the terminal's modes are never
  // changed, so the program also runs as a background job. On a terminal that cannot place the
  // cursor (TERM dumb or unset) it writes its final screen as text, as through a pipe.
  ShowOnly,
  // Reads keys on the full screen (the editor): the keyboard is raw, Ctrl-Z stops and fg draws
  // the screen anew. A terminal that cannot place the cursor is refused (exit status 1); a
  // terminal smaller than 80 by 25 is waited on.
  Interactive,
};

// usage answers --help and --version before anything else is looked at.
int RunProgram(int argc, char** argv, Program program, TerminalUse use, const ProgramUsage& usage);

}  // namespace bbs

#endif  // PROGRAM_PROGRAM_MAIN_H_
