// The day a bulletin is made for.
//
// A run takes the machine's local date as today; BRAVIK_TODAY=YYYY-MM-DD sets another, to see
// tomorrow's bulletin before it is due, and for tests.
#ifndef GENERATOR_RUN_RUN_DATE_H_
#define GENERATOR_RUN_RUN_DATE_H_

#include <string>

#include "generator/reading/news_warnings.h"
#include "host/process/calendar_date.h"
#include "host/process/program_context.h"

namespace bbs {

struct RunDay {
  CalendarDate date;
  // BRAVIK_TODAY as set when it is no date (the local date stands in); empty otherwise.
  std::string unreadSetting;
};

// BRAVIK_TODAY when it is a date, else the context's local date.
RunDay ReadRunDay(const ProgramContext& context);

// The warning for a BRAVIK_TODAY that is no date; nothing for any other day.
void TellUnreadDay(const RunDay& day, NewsWarnings& warnings);

}  // namespace bbs

#endif  // GENERATOR_RUN_RUN_DATE_H_
