// A board's codes in a title line: the bulletin writes a title and its date as typed, so the
// board reads its codes there too, a colour code taking room the centring counted and any
// other acting on the caller's screen. They join the title line's warning of codes shown as
// typed (title_warnings.h).
#ifndef GENERATOR_READING_BOARD_TITLE_CODES_H_
#define GENERATOR_READING_BOARD_TITLE_CODES_H_

#include "generator/reading/board_codes.h"
#include "generator/reading/title_warnings.h"

namespace bbs {

// Every code of the dialect, colour or other; lives as long as the program.
const TitleCodes& BoardTitleCodes(BoardDialect dialect);

}  // namespace bbs

#endif  // GENERATOR_READING_BOARD_TITLE_CODES_H_
