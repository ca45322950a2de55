#include "generator/output/board_profile.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>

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
// - enigma: clears and pauses by its menu's settings, so the files hold neither; its theme
//   picks news.ans or news.asc at random when both stand there, so it gets news.ans alone; a
//   menu that names news without its extension, random off, shows news.utf8ans to a UTF-8
//   terminal.
// - plain: one sheet for viewers, web pages and cat, without a control byte.
constexpr std::array<BoardProfile, 8> kProfiles = {{
    {"classic", "\x0C\x02", "\x0C\x02", kPressEnter, "\x03\x01", "", "", BoardDialect::None,
     BulletinCopies::Both, ""},
    {"synchronet", "\x1B[2J\x1B[H", "\x01Q\x01L", kPressEnter, "@GETKEY@", "news.ans", "news.asc",
     BoardDialect::Synchronet, BulletinCopies::Both, ""},
    {"mystic", "|CL", "|CL", kPressEnter, "|PN", "news.ans", "news.asc", BoardDialect::Mystic,
     BulletinCopies::Both, ""},
    {"wwiv", "|[2J", "|[2J", "", "|@!", "news.ans", "news.msg", BoardDialect::Wwiv,
     BulletinCopies::Both, ""},
    {"talisman", "\x1B[2J\x1B[1;1H", "", "", "@PAUSE@", "news.ans", "news.asc",
     BoardDialect::Talisman, BulletinCopies::Both, ""},
    {"pcboard", "@CLS@", "@CLS@", "", "@WAIT@", "news.ans", "news.asc", BoardDialect::PcBoard,
     BulletinCopies::Both, ""},
    {"enigma", "", "", "", "", "news.ans", "", BoardDialect::Enigma, BulletinCopies::AnsiOnly,
     "news.utf8ans"},
    {"plain", "", "", "", "", "NEWS.ANS", "NEWS.ASC", BoardDialect::None, BulletinCopies::Both, ""},
}};

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// Synchronet looks for a menu file by the caller's terminal: an exact-width news.80col.ans
// (any width), then the widest minimum-width news.c<N>.ans that fits, then news.ans, for each
// of its extensions in turn; news.mon for ANSI without colour before news.ans, news.msg before
// news.asc for a terminal that is not plain ASCII. Names are found without regard to case.
// The copy a menu file of this name is shown in place of, and whether it is a copy's own name.
struct SynchronetMenuFile {
  std::string_view copy;    // news.ans or news.asc; empty for a name that is no menu file
  bool isCopyName = false;  // news.ans or news.asc itself
};

SynchronetMenuFile ReadSynchronetMenuName(std::string_view name) {
  std::string lower;
  for (const char c : name) lower += Lower(c);
  constexpr std::string_view kStem = "news.";
  if (!lower.starts_with(kStem)) return {};
  std::string_view rest = std::string_view(lower).substr(kStem.size());
  const auto copy_of = [](std::string_view extension) -> std::string_view {
    if (extension == "ans" || extension == "mon") return "news.ans";
    if (extension == "asc" || extension == "msg") return "news.asc";
    return {};
  };
  const size_t dot = rest.find('.');
  if (dot == std::string_view::npos) return {copy_of(rest), rest == "ans" || rest == "asc"};
  const std::string_view width = rest.substr(0, dot);
  const std::string_view extension = rest.substr(dot + 1);
  const bool exact_width = width.ends_with("col") && AllDigits(width.substr(0, width.size() - 3));
  const bool least_width = width.starts_with('c') && AllDigits(width.substr(1)) &&
                           width.substr(1).find_first_not_of('0') != std::string_view::npos;
  if (!exact_width && !least_width) return {};
  return {copy_of(extension), false};
}

std::string_view SynchronetShowsInsteadOf(std::string_view name) {
  const SynchronetMenuFile file = ReadSynchronetMenuName(name);
  // Beside the copies, news.ans and news.asc are the copies themselves.
  return file.isCopyName ? std::string_view() : file.copy;
}

// Whether a path's last two directories are text and menu, without regard to case: the stock
// menu directory of a Synchronet board, whose mods directory lies beside its text directory
// (a text/menu inside mods is that directory itself).
bool EndsInTextMenu(std::string_view path, size_t& text_start) {
  while (!path.empty() && (path.back() == '\\' || path.back() == '/')) path.remove_suffix(1);
  const size_t menu_start = path.find_last_of("\\/") + 1;
  if (!SameNameIgnoringCase(path.substr(menu_start), "menu") || menu_start == 0) return false;
  const std::string_view before = path.substr(0, menu_start - 1);
  text_start = before.find_last_of("\\/") + 1;
  if (!SameNameIgnoringCase(before.substr(text_start), "text")) return false;
  // mods/text/menu itself: nothing comes before it.
  if (text_start == 0) return true;
  const std::string_view above = before.substr(0, text_start - 1);
  return !SameNameIgnoringCase(above.substr(above.find_last_of("\\/") + 1), "mods");
}

}  // namespace

const BoardProfile& ClassicBoard() { return kProfiles[0]; }

std::string_view ShownInsteadOf(const BoardProfile& board, std::string_view name) {
  return board.codes == BoardDialect::Synchronet ? SynchronetShowsInsteadOf(name)
                                                 : std::string_view();
}

std::optional<std::string> MenuDirectoryBefore(const BoardProfile& board,
                                               std::string_view copy_directory) {
  size_t text_start = 0;
  if (board.codes != BoardDialect::Synchronet || !EndsInTextMenu(copy_directory, text_start)) {
    return std::nullopt;
  }
  const char separator = copy_directory.find('/') != std::string_view::npos &&
                                 copy_directory.find('\\') == std::string_view::npos
                             ? '/'
                             : '\\';
  std::string mods(copy_directory.substr(0, text_start));
  for (const char* part : {"mods", "text", "menu"}) {
    if (part != std::string_view("mods")) mods += separator;
    mods += part;
  }
  return mods;
}

bool ShownBeforeAnyCopy(const BoardProfile& board, std::string_view name) {
  return board.codes == BoardDialect::Synchronet && !ReadSynchronetMenuName(name).copy.empty();
}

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
