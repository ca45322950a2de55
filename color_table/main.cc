#include "color_table/colour_table_screen.h"
#include "textscreen/program_main.h"

int main(int argc, char** argv) { return bbs::RunProgram(argc, argv, bbs::RunColourTable); }
