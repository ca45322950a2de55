// A day of the calendar: the day a run takes as today, and the days a news text names.
#ifndef HOST_PROCESS_CALENDAR_DATE_H_
#define HOST_PROCESS_CALENDAR_DATE_H_

#include <compare>

namespace bbs {

struct CalendarDate {
  int year = 1980;
  int month = 1;
  int day = 1;

  auto operator<=>(const CalendarDate&) const = default;
};

// The machine's local date now.
CalendarDate LocalDateToday();

}  // namespace bbs

#endif  // HOST_PROCESS_CALENDAR_DATE_H_
