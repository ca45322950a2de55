// The generator's one error handler: every numbered error of a run ends here, named by one
// fixed message in the status field of the title screen.
//
// Nothing is retried. The new bulletin files of the run are dropped unfinished, so the previous
// NEWS.ANS and NEWS.ASC stay as they were, and nothing is copied.
#ifndef GENERATOR_RUN_ERROR_HANDLER_H_
#define GENERATOR_RUN_ERROR_HANDLER_H_

#include <string>
#include <string_view>

#include "generator/generator_run.h"
#include "textscreen/printer.h"
#include "textscreen/text_screen.h"

namespace bbs {

// The message of an error number; a missing file is named by current_file.
std::string RunErrorMessage(int code, std::string_view current_file);

// Two beeps, the run's files closed, the message in the status field, the end of the program
// with exit status 1.
[[noreturn]] void StopRun(GeneratorRun& run, TextScreen& screen, Printer& printer,
                          std::string_view message);

// StopRun with the message of the error number.
[[noreturn]] void HandleRunError(GeneratorRun& run, TextScreen& screen, Printer& printer,
                                 int code);

}  // namespace bbs

#endif  // GENERATOR_RUN_ERROR_HANDLER_H_
