// The colour table viewer: the thirty caret codes, each in the colour it gives.
#ifndef COLOR_TABLE_COLOR_TABLE_SCREEN_H_
#define COLOR_TABLE_COLOR_TABLE_SCREEN_H_

#include "host/files/file_system.h"
#include "host/printer/printer.h"
#include "host/process/program_context.h"
#include "screen/text_screen.h"

namespace bbs {

// The whole run of bravhue; returns the exit status. It reads no file, prints nothing and takes
// no argument. On a screen that ends up as plain text each code is followed by its colour's name
// instead of the colour's number in that colour.
int RunColorTable(TextScreen& screen, FileSystem& files, Printer& printer,
                  const ProgramContext& context);

}  // namespace bbs

#endif  // COLOR_TABLE_COLOR_TABLE_SCREEN_H_
