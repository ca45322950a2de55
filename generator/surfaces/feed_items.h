// The entries of the feeds: the items the bulletin shows today, in the text's order, heard from
// the reading loop as the layout reads them (shown_items.h).
//
// An entry's id is a name-based UUID of its title and date field, so it stays the same from run
// to run and through edits of the body. Its day is the day its "^@FROM" line shows it from;
// without one the date field when it reads as a day (YYYY-MM-DD or DD.MM.YYYY); else the day the
// feed being replaced gave the same id, so that an item keeps the day it first appeared; else
// today.
#ifndef GENERATOR_SURFACES_FEED_ITEMS_H_
#define GENERATOR_SURFACES_FEED_ITEMS_H_

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/reading/board_codes.h"
#include "generator/reading/shown_items.h"
#include "generator/surfaces/name_based_uuid.h"
#include "host/process/calendar_date.h"

namespace bbs {

struct FeedEntry {
  std::string id;       // "urn:uuid:..."
  std::string title;    // as text, UTF-8
  std::string content;  // the body lines as the caller reads them, one per line, UTF-8
  CalendarDate day;
};

// The days a feed gave its entries, by the UUID of their ids: what the feeds being replaced tell.
using FeedDays = std::map<Uuid, CalendarDate>;

// "YYYY-MM-DDT00:00:00Z": a day as the feeds give it (RFC 3339).
std::string FeedTimestamp(CalendarDate day);

// What takes each entry as it is made: a feed's writer.
class FeedEntrySink {
 public:
  virtual void Entry(const FeedEntry& entry) = 0;

 protected:
  ~FeedEntrySink() = default;
};

class FeedItems final : public ShownItemListener {
 public:
  // Entry ids are made in item_namespace; known holds the days of the feeds being replaced;
  // codes are those of the board the bulletin is written for, whose colour codes show nothing.
  FeedItems(const Uuid& item_namespace, CalendarDate today, FeedDays known,
            BoardCodes codes = BoardCodes());

  void AddSink(FeedEntrySink& sink) { sinks_.push_back(&sink); }

  void Item(const TitleLine& title, std::optional<CalendarDate> from) override;
  void BodyLine(std::string_view text, bool wrapped) override;
  // Hands on the last entry.
  void Finish();

 private:
  void HandOn();

  Uuid namespace_;
  CalendarDate today_;
  BoardCodes codes_;
  FeedDays known_;
  std::vector<FeedEntrySink*> sinks_;
  std::optional<FeedEntry> entry_;  // the entry in hand
  size_t emptyLines_ = 0;           // its empty lines not yet known to come before text
};

}  // namespace bbs

#endif  // GENERATOR_SURFACES_FEED_ITEMS_H_
