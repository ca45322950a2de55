// EditorState: everything one run of the configuration editor works on, from start-up to its end.
//
// It holds the screen and the disk the editor talks to, the configuration being edited and the
// little the dialogs remember between openings (the highlighted menu item, the colour last shown
// by the picker, the copy directory before the last edit).
#ifndef CONFIG_EDITOR_EDITOR_STATE_H_
#define CONFIG_EDITOR_EDITOR_STATE_H_

#include <string>
#include <string_view>

#include "common/news_config.h"
#include "host/files/file_system.h"
#include "host/process/program_context.h"
#include "screen/text_screen.h"

namespace bbs {

inline constexpr const char* kEditorVersion = "2.02";
inline constexpr const char* kConfigFileName = "BRAVIK.CFG";

struct EditorState {
  EditorState(TextScreen& screen_in, FileSystem& files_in) : screen(screen_in), files(files_in) {}

  TextScreen& screen;
  FileSystem& files;
  // What the editor was started with; null in tests of one dialog. Its lines on standard error
  // go through Report.
  const ProgramContext* context = nullptr;

  std::string version = kEditorVersion;
  std::string workDir;            // BRAVIK in upper case, always ending in a backslash
  NewsConfig config;              // the nine values being edited
  int menuCursor = 1;             // highlighted menu item, 1 to 6
  int pickFore = 0;               // foreground last shown by the colour picker, 0 to 31
  int pickBack = 0;               // background last shown by the colour picker, 0 to 7
  std::string previousDirectory;  // value 7 as it stood at the last Enter in the directory entry
  std::string typedDirectory;     // what the open directory entry holds, as typed (its field
                                  // shows no more than its last 32 characters)

  std::string ConfigPath() const { return workDir + kConfigFileName; }
  // One line for the operator on standard error.
  void Report(std::string_view line) const {
    if (context != nullptr) context->Report(line);
  }
};

}  // namespace bbs

#endif  // CONFIG_EDITOR_EDITOR_STATE_H_
