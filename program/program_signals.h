// The signals that end a program, and what is put right before it ends.
//
// Every catchable signal whose default is to end the process (the keyboard's, kill's, a lost
// terminal or reader, the timers, the limits) is caught once, at program start, whether or not
// the screen is a terminal: the handler gives the terminal back (TerminalSession), removes the
// program's temporary files, and then lets the same signal end the program, so that the shell
// sees how it ended. A signal ignored at start (nohup, a job started in the background) stays
// ignored. SIGXFSZ is ignored: a file-size limit makes the write fail (EFBIG, "Disk full!")
// instead of killing the program silently. The faults of the program itself (SIGSEGV, SIGABRT
// and their kind) are put right the same way first; a real fault then meets what handled it
// before (the default, with its core, or a sanitizer's report), one sent from outside ends the
// program by that signal.
#ifndef PROGRAM_PROGRAM_SIGNALS_H_
#define PROGRAM_PROGRAM_SIGNALS_H_

namespace bbs {

// Installs the handlers for the rest of the process. Calling it again changes nothing.
void InstallProgramSignals();

}  // namespace bbs

#endif  // PROGRAM_PROGRAM_SIGNALS_H_
