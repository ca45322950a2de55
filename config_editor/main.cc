/*
 * Passes the editor's run function, with its version and help texts, to the program runner and
 * makes the runner's result the exit status of the process.
 */
#include <string>

#include "common/version.h"
#include "config_editor/editor_driver.h"
#include "program/program_main.h"

namespace {

// StartUp compares the whole command tail with /CREATE, so the option's spelling here and there
// must change together.
constexpr char kHelp[] =
    "Usage: bravset [/CREATE]\n"
    "Edit BRAVIK.CFG in the working directory: the colours of the bulletin and the\n"
    "copy directory, on a full 80 by 25 terminal.\n"
    "\n"
    "  /CREATE     write the default configuration first (asks before it does)\n"
    "  -h, --help  this text\n"
    "  --version   the version\n"
    "\n"
    "Environment:\n"
    "  BRAVIK          the working directory that holds BRAVIK.CFG\n"
    "  BRAVIK_DRIVE_X  the host directory of drive X: (BRAVIK_DRIVE_C=/srv/bbs)\n"
    "  TERM            the terminal's type: one that can place the cursor\n"
    "\n"
    "Error reasons go to standard error. Manual page: man bravset\n";

}  // namespace

int main(int argc, char** argv) {
  // Put together at run time from the program's name and kGeneratorVersion; being static, it
  // outlives usage, which is built from it.
  static const std::string version = std::string("bravset (bravik) ") + bbs::kGeneratorVersion;
  const bbs::ProgramUsage usage{version, kHelp};
  return bbs::RunProgram(argc, argv, bbs::RunEditor, bbs::TerminalUse::Interactive, usage);
}
