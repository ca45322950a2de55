#include "config_editor/editor_driver.h"
#include "textscreen/program/program_main.h"

int main(int argc, char** argv) {
  return bbs::RunProgram(argc, argv, bbs::RunEditor, bbs::TerminalUse::Interactive);
}
