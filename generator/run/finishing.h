// Finishing a run: the files closed, the bulletin copied to where the board shows it.
#ifndef GENERATOR_RUN_FINISHING_H_
#define GENERATOR_RUN_FINISHING_H_

#include "generator/run/generator_run.h"
#include "host/files/file_system.h"
#include "screen/text_screen.h"

namespace bbs {

// Closes the news text and both bulletin files, copies NEWS.ANS and NEWS.ASC into the copy
// directory, and shows "Completed!" when both are delivered. A failed copy stops the run with
// "Copy failed: " and the directory. Returns the exit status of a delivered run (0).
int FinishRun(GeneratorRun& run, TextScreen& screen, FileSystem& files);

}  // namespace bbs

#endif  // GENERATOR_RUN_FINISHING_H_
