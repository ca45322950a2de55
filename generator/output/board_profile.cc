#include "generator/output/board_profile.h"

#include <array>
#include <cstddef>

namespace bbs {
namespace {

constexpr std::string_view kPressEnter = "Press [ENTER] to continue: ";

// Each board's own codes:
// - synchronet: a raw form feed pauses before it clears when lines were counted. Its own clear
//   is ESC[2J ESC[H (a terminal of the xterm family clears without moving the cursor), and
//   both sequences start its line count again; its .asc files take Ctrl-A codes, not ANSI:
//   Ctrl-A Q starts the count again, so the Ctrl-A L after it clears without a pause.
//   @GETKEY@ waits for a key and prints nothing.
// - mystic: |CL clears (a form feed for a caller without ANSI), |PN waits without a prompt.
// - wwiv: |[2J clears and starts its line count again, |@! is its own pause prompt; it shows
//   news.ans to ANSI callers and news.msg to the others.
// - talisman: no clear code of its own, so the ANSI one; @PAUSE@ prints its own prompt.
// - pcboard (and the boards that read its codes): @CLS@ clears, @WAIT@ prints its own prompt.
// - enigma: clears and pauses by its menu's settings, so the files hold neither.
// - plain: one sheet for viewers, web pages and cat, without a control byte.
constexpr std::array<BoardProfile, 8> kProfiles = {{
    {"classic", "\x0C\x02", "\x0C\x02", kPressEnter, "\x03\x01", "", "", BoardDialect::None},
    {"synchronet", "\x1B[2J\x1B[H", "\x01Q\x01L", kPressEnter, "@GETKEY@", "news.ans", "news.asc",
     BoardDialect::Synchronet},
    {"mystic", "|CL", "|CL", kPressEnter, "|PN", "news.ans", "news.asc", BoardDialect::Mystic},
    {"wwiv", "|[2J", "|[2J", "", "|@!", "news.ans", "news.msg", BoardDialect::Wwiv},
    {"talisman", "\x1B[2J\x1B[1;1H", "", "", "@PAUSE@", "news.ans", "news.asc",
     BoardDialect::Talisman},
    {"pcboard", "@CLS@", "@CLS@", "", "@WAIT@", "news.ans", "news.asc", BoardDialect::PcBoard},
    {"enigma", "", "", "", "", "news.ans", "news.asc", BoardDialect::Enigma},
    {"plain", "", "", "", "", "NEWS.ANS", "NEWS.ASC", BoardDialect::None},
}};

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

}  // namespace

const BoardProfile& ClassicBoard() { return kProfiles[0]; }

bool BoardProfile::RowsSetOwnColours() const { return this != &ClassicBoard(); }

const BoardProfile* FindBoardProfile(std::string_view name) {
  for (const BoardProfile& profile : kProfiles) {
    if (SameNameIgnoringCase(name, profile.name)) return &profile;
  }
  return nullptr;
}

size_t BoardProfileCount() { return kProfiles.size(); }

const BoardProfile& BoardProfileAt(size_t index) { return kProfiles.at(index); }

std::string BoardProfileNames() {
  std::string names;
  for (const BoardProfile& profile : kProfiles) {
    if (!names.empty()) names += ", ";
    names += profile.name;
  }
  return names;
}

}  // namespace bbs
