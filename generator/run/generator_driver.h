// The bulletin generator from start-up to the copied bulletin.
#ifndef GENERATOR_RUN_GENERATOR_DRIVER_H_
#define GENERATOR_RUN_GENERATOR_DRIVER_H_

#include <cstdint>

#include "generator/output/bulletin_file_limit.h"
#include "host/files/file_system.h"
#include "host/printer/printer.h"
#include "host/process/program_context.h"
#include "screen/text_screen.h"

namespace bbs {

// The whole run of bravik; returns the exit status.
int RunGenerator(TextScreen& screen, FileSystem& files, Printer& printer,
                 const ProgramContext& context);
// The same with write_limit the most the files the run makes may hold together.
int RunGenerator(TextScreen& screen, FileSystem& files, Printer& printer,
                 const ProgramContext& context, uint64_t write_limit);

}  // namespace bbs

#endif  // GENERATOR_RUN_GENERATOR_DRIVER_H_
