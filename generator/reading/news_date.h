// The dates a news text names: the day a directive line shows an item from or until, and the
// date field of a title line when it reads as a day.
#ifndef GENERATOR_READING_NEWS_DATE_H_
#define GENERATOR_READING_NEWS_DATE_H_

#include <optional>
#include <string_view>

#include "host/process/calendar_date.h"

namespace bbs {

// "YYYY-MM-DD" naming a day that exists; none otherwise.
std::optional<CalendarDate> ParseIsoDate(std::string_view text);
// "DD.MM.YYYY" naming a day that exists; none otherwise.
std::optional<CalendarDate> ParseDottedDate(std::string_view text);
// Either form.
std::optional<CalendarDate> ParseNewsDate(std::string_view text);

}  // namespace bbs

#endif  // GENERATOR_READING_NEWS_DATE_H_
