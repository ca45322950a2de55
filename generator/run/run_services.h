// RunServices: what the steps of a bravik run work through: the screen it shows, the file
// system, the printer, the context that tells the operator, the warnings it counts, and the most
// it may write.
//
// The driver makes it once; a step reads the request it is given and returns what it made, so
// that nothing here is filled in along the way.
#ifndef GENERATOR_RUN_RUN_SERVICES_H_
#define GENERATOR_RUN_RUN_SERVICES_H_

#include <cstdint>

#include "generator/output/bulletin_file_limit.h"
#include "generator/reading/news_warnings.h"
#include "host/files/file_system.h"
#include "host/printer/printer.h"
#include "host/process/program_context.h"
#include "screen/text_screen.h"

namespace bbs {

struct RunServices {
  TextScreen& screen;
  FileSystem& files;
  Printer& printer;
  const ProgramContext& context;
  NewsWarnings& warnings;
  // The most the files the run makes may hold together (WriteBudget).
  uint64_t writeLimit = kRunWriteLimit;
};

}  // namespace bbs

#endif  // GENERATOR_RUN_RUN_SERVICES_H_
