/*
 * Takes today's date from the system clock in local time.
 */
#include "host/process/calendar_date.h"

#include <ctime>

namespace bbs {

CalendarDate LocalDateToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (localtime_r(&now, &local) == nullptr) return CalendarDate{};
  // tm_year counts from 1900 and tm_mon from 0: 126 and 11 give 2026 and 12.
  return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

}  // namespace bbs
