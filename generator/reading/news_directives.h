// Directive lines: body lines that steer their item instead of being shown.
//
// A body line whose first two characters are "^@" (a caret code that shows nothing) is a
// directive: a word, read without regard to case, and for FROM and UNTIL a date, with blanks
// around them ignored. FROM and UNTIL give the item a life span, LEFT and CENTER set how the
// following lines stand in their field, WRAP and NOWRAP whether a long line is broken into rows
// or cut. A directive line is never shown and is no body line for any count; one that says
// nothing this version knows, or names no real day, is a warning and changes nothing.
#ifndef GENERATOR_READING_NEWS_DIRECTIVES_H_
#define GENERATOR_READING_NEWS_DIRECTIVES_H_

#include <optional>
#include <string_view>

#include "generator/reading/news_text_reader.h"
#include "generator/reading/news_warnings.h"
#include "host/process/calendar_date.h"

namespace bbs {

enum class DirectiveWord { From, Until, Left, Center, Wrap, NoWrap };

struct Directive {
  DirectiveWord word;
  CalendarDate date;  // for From and Until
};

inline bool IsDirectiveLine(std::string_view line) {
  return line.size() >= 2 && line[0] == '^' && line[1] == '@';
}

// What a directive line says. None, with a warning naming the line, when it says nothing this
// version knows or its date is no day written YYYY-MM-DD or DD.MM.YYYY.
std::optional<Directive> ReadDirective(const BodyLine& line, NewsWarnings& warnings);

}  // namespace bbs

#endif  // GENERATOR_READING_NEWS_DIRECTIVES_H_
