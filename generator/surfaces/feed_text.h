// The text of a title and of a body line as a feed gives it: what the caller reads of it, in
// UTF-8. Control bytes and the escape sequences of the news text show nothing on a terminal and
// cannot stand in XML, so they are left out; in a body line the caret colour codes go too, as
// they do on the screen, and so do the colour codes of the board the bulletin is written for.
#ifndef GENERATOR_SURFACES_FEED_TEXT_H_
#define GENERATOR_SURFACES_FEED_TEXT_H_

#include <string>
#include <string_view>

#include "generator/reading/board_codes.h"

namespace bbs {

// A title (code page 437), without the blanks at either end. Its carets are text.
std::string FeedTitleText(std::string_view title);

// A body line (code page 437) without its caret codes, the board's colour codes and its
// trailing blanks.
std::string FeedBodyText(std::string_view line, const BoardCodes& codes = BoardCodes());

}  // namespace bbs

#endif  // GENERATOR_SURFACES_FEED_TEXT_H_
