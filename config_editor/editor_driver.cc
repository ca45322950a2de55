#include "config_editor/editor_driver.h"

namespace bbs {

int RunEditor(TextScreen&, FileSystem&) { return 1; }

}  // namespace bbs
