// Board profiles: what the generator writes for paging, and the names of the copies, in the form
// that each bulletin board reads.
//
// A bulletin's pages start with a clear and end with a prompt that waits for the caller. The
// classic form (form feed and 0x02, "\x03\x01" after the prompt) is what the DOS boards of its
// time read; today's boards read their own codes and look for their own file names. A profile
// changes only those bytes and names: the news text and the printer output stay as they are.
#ifndef GENERATOR_OUTPUT_BOARD_PROFILE_H_
#define GENERATOR_OUTPUT_BOARD_PROFILE_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "generator/reading/board_codes.h"

namespace bbs {

// Which of the bulletin's files the copy directory gets.
enum class BulletinCopies : unsigned char {
  Both,
  // NEWS.ANS alone: a board that would show the plain file in its place now and then.
  AnsiOnly,
};

struct BoardProfile {
  std::string_view name;  // as --board and BRAVIK_BOARD give it, in lower case
  // The clear of a page start: in NEWS.ANS after "\x1B[0;37m \x1B[D", in NEWS.ASC the whole
  // line (an empty one stays as an empty line).
  std::string_view ansiPageStart;
  std::string_view plainPageStart;
  // A page's prompt after its lead-in: the text the caller reads, then the board's code that
  // waits. Both empty: the files hold no prompt line, the board pauses by its own setting.
  std::string_view promptText;
  std::string_view promptWait;
  // The names of the copies in the copy directory, spelt exactly so; empty: NEWS.ANS and
  // NEWS.ASC, replacing the file there that DOS would take for them, whatever its case.
  std::string_view ansiCopyName;
  std::string_view plainCopyName;
  // The codes the board reads in the files it shows (board_codes.h).
  BoardDialect codes = BoardDialect::None;
  BulletinCopies copies = BulletinCopies::Both;
  // The name of the UTF-8 twin's copy (--utf8) when the board looks for one of its own; empty:
  // NEWS.UTF8.ANS, replacing the file there that DOS would take for it, whatever its case.
  std::string_view utf8CopyName;

  bool HasPromptLine() const { return !promptText.empty() || !promptWait.empty(); }
  // Whether each row sets its own colours, every attribute, before it paints anything. Today's
  // boards count the rows and may put their own pause, in their own colours, between any two;
  // the classic bytes rely on the colours each row leaves for the next.
  bool RowsSetOwnColours() const;
};

// The bytes of the DOS boards, the default.
const BoardProfile& ClassicBoard();
// The profile of that name, without regard to case; null for a name no profile has.
const BoardProfile* FindBoardProfile(std::string_view name);
// Every profile's name, in the order of the table: "classic, synchronet, ...".
std::string BoardProfileNames();
// The name of the board's copy that a file of this name in the copy directory is shown in place
// of, by the board's own choice of file; empty when the name is none the board prefers.
std::string_view ShownInsteadOf(const BoardProfile& board, std::string_view name);
// The directory the board looks in before the copy directory, when it has one: Synchronet since
// 3.21 takes its menu files from mods/text/menu, beside its text directory, before text/menu,
// with every extension there ahead of any in text/menu. None for another board, or a copy
// directory that is not a text/menu.
std::optional<std::string> MenuDirectoryBefore(const BoardProfile& board,
                                               std::string_view copy_directory);
// Whether a file of this name in that directory is shown in place of the copies.
bool ShownBeforeAnyCopy(const BoardProfile& board, std::string_view name);

// The profiles by their place in the table, from 0.
size_t BoardProfileCount();
const BoardProfile& BoardProfileAt(size_t index);

}  // namespace bbs

#endif  // GENERATOR_OUTPUT_BOARD_PROFILE_H_
