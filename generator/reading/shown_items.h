// The items a bulletin shows, as the layouts get them, for what else a run makes of the news: its
// feeds tell the same items in the same order with the same life spans. An item that its life
// span leaves out is never heard, and neither is the "No news today" of a bulletin without one.
#ifndef GENERATOR_READING_SHOWN_ITEMS_H_
#define GENERATOR_READING_SHOWN_ITEMS_H_

#include <optional>
#include <string_view>

#include "generator/reading/news_text_reader.h"
#include "host/process/calendar_date.h"

namespace bbs {

class ShownItemListener {
 public:
  // An item that shows: its title line, and the latest day its "^@FROM" lines show it from.
  virtual void Item(const TitleLine& title, std::optional<CalendarDate> from) = 0;
  // Each of its body lines, in order, as the item holds it: a line that is not wrapped with the
  // characters a line keeps, a wrapped one whole (without its row breaks). Valid for the call.
  virtual void BodyLine(std::string_view text, bool wrapped) = 0;

 protected:
  ~ShownItemListener() = default;
};

}  // namespace bbs

#endif  // GENERATOR_READING_SHOWN_ITEMS_H_
