// Jobs run at once, each on a thread of its own: the copies of a bulletin's files into the copy
// directory, which the kernel makes as fast side by side as one alone, and the decoding of a
// UTF-8 text ahead of its reader.
//
// A signal that ends the program is caught on its first thread, whose handler gives the terminal
// back and removes the temporary files (program_signals.h); a helper thread that caught one
// instead would run the same handler beside the first thread's work. So a helper blocks them all
// from its start. A fault of its own (SIGSEGV and its kind) it still meets, as any thread does.
#ifndef HOST_FILES_SIDE_BY_SIDE_H_
#define HOST_FILES_SIDE_BY_SIDE_H_

#include <functional>
#include <thread>
#include <vector>

namespace bbs {

// Runs every job and returns when all have ended: the last on the calling thread, the others
// each on a helper thread (on the calling thread too when no thread can be had). The jobs must
// raise nothing.
void RunSideBySide(const std::vector<std::function<void()>>& jobs);

// Starts job on a helper thread; raises std::system_error when no thread can be had.
std::thread StartHelperThread(const std::function<void()>& job);

}  // namespace bbs

#endif  // HOST_FILES_SIDE_BY_SIDE_H_
