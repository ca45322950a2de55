/*
 * Chooses a run's day without reporting anything itself: a setting that does not parse travels in
 * RunDay until TellUnreadDay quotes it in a warning.
 */
#include "generator/run/run_date.h"

#include "generator/reading/news_date.h"

namespace bbs {

RunDay ReadRunDay(const ProgramContext& context) {
  const std::string set = context.ReadEnvironment("BRAVIK_TODAY");
  if (set.empty()) return {context.Today(), {}};
  if (auto date = ParseIsoDate(set)) return {*date, {}};
  return {context.Today(), set};
}

void TellUnreadDay(const RunDay& day, NewsWarnings& warnings) {
  if (day.unreadSetting.empty()) return;
  warnings.About("BRAVIK_TODAY=" + day.unreadSetting +
                 " is no date YYYY-MM-DD; the local date is used");
}

}  // namespace bbs
