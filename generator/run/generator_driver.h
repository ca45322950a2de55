// The bulletin generator from start-up to the copied bulletin.
#ifndef GENERATOR_RUN_GENERATOR_DRIVER_H_
#define GENERATOR_RUN_GENERATOR_DRIVER_H_

#include "host/files/file_system.h"
#include "host/printer/printer.h"
#include "host/process/program_context.h"
#include "screen/text_screen.h"

namespace bbs {

// The whole run of bravik; returns the exit status.
int RunGenerator(TextScreen& screen, FileSystem& files, Printer& printer,
                 const ProgramContext& context);

}  // namespace bbs

#endif  // GENERATOR_RUN_GENERATOR_DRIVER_H_
