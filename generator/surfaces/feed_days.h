// The days a feed being replaced gave its entries, by id, so that an entry whose item names no
// day keeps the day it first appeared. A feed that cannot be read, or is not one, tells nothing:
// its entries then take today, as new ones do.
#ifndef GENERATOR_SURFACES_FEED_DAYS_H_
#define GENERATOR_SURFACES_FEED_DAYS_H_

#include <string_view>

#include "generator/surfaces/feed_items.h"

namespace bbs {

// Adds the id and the day of "updated" of each <entry> of an Atom feed; an id met twice keeps
// its earlier day.
void AddDaysOfAtomFeed(std::string_view feed, FeedDays& days);

// Adds the id and the day of "date_published" of each of the items of a JSON Feed.
void AddDaysOfJsonFeed(std::string_view feed, FeedDays& days);

}  // namespace bbs

#endif  // GENERATOR_SURFACES_FEED_DAYS_H_
