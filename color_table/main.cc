#include "color_table/color_table_screen.h"
#include "textscreen/program/program_main.h"

// The colour table is shown and left on the screen; no key is read.
int main(int argc, char** argv) {
  return bbs::RunProgram(argc, argv, bbs::RunColorTable, bbs::TerminalUse::ShowOnly);
}
