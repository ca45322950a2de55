#include "generator/run/run_date.h"

#include <string>

#include "generator/reading/news_date.h"

namespace bbs {

CalendarDate RunDate(const ProgramContext& context, NewsWarnings& warnings) {
  const std::string set = context.ReadEnvironment("BRAVIK_TODAY");
  if (set.empty()) return context.Today();
  if (auto date = ParseIsoDate(set)) return *date;
  warnings.About("BRAVIK_TODAY=" + set + " is no date YYYY-MM-DD; the local date is used");
  return context.Today();
}

}  // namespace bbs
