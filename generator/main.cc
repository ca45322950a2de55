/*
 * Starts the bulletin generator by handing the command line to the shared program runner and
 * returning the runner's result as the exit status. No argument is looked at here: the generator's
 * entry function, its terminal use and a usage record go to the runner in one call. That record
 * joins the version line, the help text and the table of long option forms, so the help text and
 * that table have to be kept in step by hand.
 */
#include "common/version.h"
#include "generator/run/generator_driver.h"
#include "generator/run/long_options.h"
#include "program/program_main.h"

namespace {

// One literal joined from adjacent pieces, so each screen line needs its own \n or it runs into
// the next. The board names are typed out here, not taken from BoardProfileNames(): a profile
// added to kProfiles must be added here too, and "the default" holds for classic because
// ClassicBoard() returns entry 0.
constexpr char kHelp[] =
    "Usage: bravik [/P] /1|/2|/3|/4|/5 [--check | --preview] [--quiet]\n"
    "              [--board=NAME] [--sauce] [--utf8] [--html=FILE]\n"
    "              [--html-fragment=FILE] [--atom=FILE] [--json-feed=FILE]\n"
    "              [--site=URL]\n"
    "       bravik /?\n"
    "Make the news bulletin NEWS.ANS and NEWS.ASC from NEWS.TXT in the working\n"
    "directory and copy both into the copy directory of BRAVIK.CFG.\n"
    "\n"
    "  /1 .. /5    the layout: continuous form, standard form, one item per page,\n"
    "              windows, shaded title tabs\n"
    "  /P          print the plain bulletin too\n"
    "  /?          the help screen\n"
    "  --check     make the bulletin in memory only, write and copy nothing; end\n"
    "              with a summary line; exit status 1 after any warning or error\n"
    "  --preview   as --check, then NEWS.ANS on standard output for this terminal\n"
    "  --quiet     nothing on standard output (no screen, no summary); errors and\n"
    "              warnings still on standard error, the exit status as ever\n"
    "  --board=NAME, --board NAME\n"
    "              the board to write for (the pages' clears and prompts, the\n"
    "              names of the copies): classic (the default), synchronet, mystic,\n"
    "              wwiv, talisman, pcboard, enigma, plain\n"
    "  --sauce     end both files with 0x1A and a SAUCE record\n"
    "  --utf8      NEWS.UTF8.ANS too: NEWS.ANS in UTF-8, copied with the bulletin\n"
    "  --html=FILE  the bulletin as a web page; --html-fragment=FILE as a part of one\n"
    "  --atom=FILE, --json-feed=FILE  the items as an Atom feed, as a JSON Feed\n"
    "  --site=URL  the board's web address, the feeds' id and link\n"
    "              (each option's value may also follow it as the next word)\n"
    "  -h, --help  this text\n"
    "  --version   the version\n"
    "\n"
    "Environment:\n"
    "  BRAVIK          the working directory (BRAVIK.CFG, NEWS.TXT, the bulletin)\n"
    "  BRAVIK_DRIVE_X  the host directory of drive X: (BRAVIK_DRIVE_C=/srv/bbs)\n"
    "  BRAVIK_CHARSET  how NEWS.TXT is read: CP437, UTF-8 or AUTO (the default)\n"
    "  BRAVIK_PRINTER  the printer of /P (default /dev/lp0)\n"
    "  BRAVIK_BOARD    the board when there is no --board\n"
    "  BRAVIK_TODAY    the day taken as today, YYYY-MM-DD (^@FROM, ^@UNTIL, SAUCE)\n"
    "\n"
    "Error reasons and warnings go to standard error. Manual page: man bravik\n";

}  // namespace

// The generator reads no key: it never changes the terminal's modes. An unknown "--" option is
// its own parameter error.
int main(int argc, char** argv) {
  // Static, so the text lives until the program exits and outlasts usage, whatever refers to it.
  // The literal becomes a std::string first because + cannot join two bare C strings.
  static const std::string version = std::string("bravik ") + bbs::kGeneratorVersion;
  const bbs::ProgramUsage usage{version, kHelp, bbs::kGeneratorOptionForms, true};
  return bbs::RunProgram(argc, argv, bbs::RunGenerator, bbs::TerminalUse::ShowOnly, usage);
}
