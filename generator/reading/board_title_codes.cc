/*
 * Hands out, for each board dialect, one shared constant finder that lists every board code in a
 * text.
 */
#include "generator/reading/board_title_codes.h"

#include <array>

namespace bbs {
namespace {

class CodesOfBoard final : public TitleCodes {
 public:
  explicit constexpr CodesOfBoard(BoardDialect dialect) : codes_(dialect) {}

  // Appends without clearing found; the views point into text, which must outlive them.
  void Find(std::string_view text, std::vector<std::string_view>& found) const override {
    size_t pos = 0;
    for (BoardCode code; codes_.Next(text, pos, code);) {
      found.push_back(text.substr(code.at, code.length));
    }
  }

 private:
  BoardCodes codes_;
};

// Indexed by the enum's value, so the order must be BoardDialect's: Mystic, 2, is third.
constexpr std::array<CodesOfBoard, 7> kBoards = {
    CodesOfBoard(BoardDialect::None),    CodesOfBoard(BoardDialect::Synchronet),
    CodesOfBoard(BoardDialect::Mystic),  CodesOfBoard(BoardDialect::Wwiv),
    CodesOfBoard(BoardDialect::PcBoard), CodesOfBoard(BoardDialect::Talisman),
    CodesOfBoard(BoardDialect::Enigma),
};

}  // namespace

const TitleCodes& BoardTitleCodes(BoardDialect dialect) {
  return kBoards.at(static_cast<size_t>(dialect));
}

}  // namespace bbs
