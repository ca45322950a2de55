/*
 * Returns status 1 at once, using neither the screen nor the files.
 */
#include "color_table/colour_table_screen.h"

namespace bbs {

int RunColourTable(TextScreen&, FileSystem&) { return 1; }

}  // namespace bbs
