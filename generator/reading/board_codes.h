// The codes a bulletin board reads in the files it shows, found in a line of the news text.
//
// A board reads its own codes in NEWS.ANS and NEWS.ASC as it reads them in any of its screens:
// a colour code changes the colour of what follows and shows nothing, so under a board's profile
// it takes no column when a body line is centred, cut or wrapped. Every other code of the board
// clears the screen, pauses, shows the caller's data, shows a file or runs a module; the bulletin
// still carries it as typed, and the sysop is told. Caret codes are the bulletin's own: they are
// taken first ("^" with the character after it), and no board code begins inside one.
//
// Each dialect follows the code reader of its board, as its sources have it:
// - Synchronet: Ctrl-A (0x01) with one character; the colour ones are its attribute codes
//   (K R G Y B M C W, 0-7, H I E N + - _ U V in either case); "|" with two digits (the
//   extra attribute codes a stock system reads in display files); "@NAME@" codes.
// - Mystic: "|" always takes the next two characters; |00-|23 and |T0-|T9 are colours, a pair
//   whose first character opens one of its code groups is another code, any other is shown.
// - WWIV: Ctrl-C (0x03) with one printable character, "|" with one or two digits and "|#" with
//   one are colours; "|@x", "|{...}", "|[..." and Ctrl-O (0x0F) with two characters are others.
// - Icy Board and the boards that read PCBoard codes: "@X" with two hexadecimal digits is a
//   colour, "@NAME@" another code ("@@" shows one "@").
// - Talisman (its sources are not public; by its manual): |00-|23 colours, "|" with two capital
//   letters and "@NAME@" other codes.
// - ENiGMA½: its art files take no colour code of the board; "%" with two capital letters (and
//   the optional view number and arguments) is replaced by the board's data.
#ifndef GENERATOR_READING_BOARD_CODES_H_
#define GENERATOR_READING_BOARD_CODES_H_

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace bbs {

// No code of any board is longer than this.
inline constexpr size_t kLongestBoardCode = 128;

enum class BoardDialect : unsigned char {
  None,
  Synchronet,
  Mystic,
  Wwiv,
  PcBoard,
  Talisman,
  Enigma
};

// What the text a code is looked for in is.
enum class BoardCodeText : unsigned char {
  // A line of the news text: its caret codes are the bulletin's own, taken first.
  NewsLine,
  // A row of a bulletin file as the board reads it: every byte is the board's, a caret too.
  BulletinRow,
};

struct BoardCode {
  size_t at = 0;      // its first byte in the text
  size_t length = 0;  // its bytes in the text; a code that runs on into what follows the text
                      // has only its bytes in the text
  bool colour = false;
};

class BoardCodes {
 public:
  explicit constexpr BoardCodes(BoardDialect dialect = BoardDialect::None,
                                BoardCodeText text = BoardCodeText::NewsLine)
      : dialect_(dialect), text_(text) {}

  BoardDialect dialect() const { return dialect_; }
  bool none() const { return dialect_ == BoardDialect::None; }

  // The code that begins at or after pos, pos then standing after it; false when the text holds
  // no more.
  bool Next(std::string_view text, size_t& pos, BoardCode& code) const;
  // The same for the next colour code; false, code then unchanged, when none is left.
  bool NextColour(std::string_view text, size_t& pos, BoardCode& code) const {
    for (BoardCode found; Next(text, pos, found);) {
      if (found.colour) {
        code = found;
        return true;
      }
    }
    return false;
  }

  // The bytes of text that take no column: its colour codes.
  size_t HiddenBytes(std::string_view text) const { return none() ? 0 : CountHiddenBytes(text); }
  // The length of the longest start of text that takes at most columns columns: colour codes
  // take none and are never split.
  size_t FitColumns(std::string_view text, size_t columns) const {
    if (none() || text.size() <= columns) return std::min(text.size(), columns);
    return FitColumnsWithCodes(text, columns);
  }

 private:
  size_t CountHiddenBytes(std::string_view text) const;
  size_t FitColumnsWithCodes(std::string_view text, size_t columns) const;

  BoardDialect dialect_;
  BoardCodeText text_;
};

// What the operator is told of a code that is no colour: the code as typed (control bytes by
// name: "Ctrl-A L") and what the board does with it.
std::string BoardCodeWarning(BoardDialect dialect, std::string_view code_text);

}  // namespace bbs

#endif  // GENERATOR_READING_BOARD_CODES_H_
