/*
 * Builds one feed entry at a time from the items it hears and passes each to every sink. A title
 * starts an entry and body lines add to its content; only the next title or Finish shows that it
 * has ended. Finish therefore has to follow the last body line, or the last entry reaches no sink.
 */
#include "generator/surfaces/feed_items.h"

#include <cstdio>
#include <utility>

#include "generator/reading/field_width.h"
#include "generator/reading/news_date.h"
#include "generator/surfaces/feed_text.h"
#include "text/cp437.h"

namespace bbs {
namespace {

std::string_view TrimmedBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

std::string FeedTimestamp(CalendarDate day) {
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT00:00:00Z", day.year % 10000, day.month,
                day.day);
  return text;
}

FeedItems::FeedItems(const Uuid& item_namespace, CalendarDate today, FeedDays known,
                     BoardCodes codes)
    : namespace_(item_namespace), today_(today), codes_(codes), known_(std::move(known)) {}

void FeedItems::Item(const TitleLine& title, std::optional<CalendarDate> from) {
  HandOn();
  FeedEntry entry;
  // Title and date field go in untrimmed, so a blank more or less in either makes another id,
  // under which no known day is found.
  const Uuid id =
      NameBasedUuid(namespace_, Cp437ToUtf8(title.title) + "|" + Cp437ToUtf8(title.date));
  entry.id = UuidUrn(id);
  entry.title = FeedTitleText(title.title);
  if (from) {
    entry.day = *from;
  } else if (auto dated = ParseNewsDate(TrimmedBlanks(title.date))) {
    entry.day = *dated;
  } else if (auto known = known_.find(id); known != known_.end()) {
    entry.day = known->second;
  } else {
    entry.day = today_;
  }
  entry_ = std::move(entry);
  emptyLines_ = 0;
}

void FeedItems::BodyLine(std::string_view text, bool wrapped) {
  if (!entry_) return;
  // The caller reads as much of a line that is not wrapped as the field shows, the board's
  // colour codes taking no room.
  const std::string shown =
      FeedBodyText(wrapped ? text : text.substr(0, codes_.FitColumns(text, kFieldWidth)), codes_);
  // Empty lines count only between lines of text: the content neither starts nor ends blank.
  if (shown.empty()) {
    ++emptyLines_;
    return;
  }
  // With "a", two empty lines and "b" this ends the line of "a" and the next statement adds two
  // more, giving "a\n\n\nb"; before the first text neither adds anything.
  if (!entry_->content.empty()) entry_->content += '\n';
  if (!entry_->content.empty()) entry_->content.append(emptyLines_, '\n');
  emptyLines_ = 0;
  entry_->content += shown;
}

void FeedItems::HandOn() {
  if (!entry_) return;
  for (FeedEntrySink* sink : sinks_) sink->Entry(*entry_);
  // Emptied so that a second Finish hands nothing on twice.
  entry_.reset();
}

void FeedItems::Finish() { HandOn(); }

}  // namespace bbs
