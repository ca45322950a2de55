#include <string>

#include "color_table/color_table_screen.h"
#include "common/version.h"
#include "program/program_main.h"

namespace {

constexpr char kHelp[] =
    "Usage: bravhue\n"
    "Show the thirty caret colour codes (^A to ^^) of NEWS.TXT, each in its colour.\n"
    "\n"
    "  -h, --help  this text\n"
    "  --version   the version\n"
    "\n"
    "It reads no environment variable and no file. Manual page: man bravhue\n";

}  // namespace

// The colour table is shown and left on the screen; no key is read.
int main(int argc, char** argv) {
  static const std::string version = std::string("bravhue (bravik) ") + bbs::kGeneratorVersion;
  const bbs::ProgramUsage usage{version, kHelp};
  return bbs::RunProgram(argc, argv, bbs::RunColorTable, bbs::TerminalUse::ShowOnly, usage);
}
