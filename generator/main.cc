#include "generator/generator_driver.h"
#include "textscreen/program/program_main.h"

// The generator reads no key: it never changes the terminal's modes.
int main(int argc, char** argv) {
  return bbs::RunProgram(argc, argv, bbs::RunGenerator, bbs::TerminalUse::ShowOnly);
}
