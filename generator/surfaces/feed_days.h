// The days a feed being replaced gave its entries, by id, so that an entry whose item names no
// day keeps the day it first appeared. A feed that cannot be read, or is not one, tells nothing:
// its entries then take today, as new ones do.
//
// The feed being replaced is a file that whoever may write it, or its directory, could have
// made: it is read as it comes, once, in time that grows with its length alone, keeping no more
// of it than a block and the element in hand. Only the ids a run makes itself ("urn:uuid:" and
// a UUID as UuidUrn writes it) are kept, at most kMostFeedDays of them, so that no feed can make
// a run take more memory than that.
#ifndef GENERATOR_SURFACES_FEED_DAYS_H_
#define GENERATOR_SURFACES_FEED_DAYS_H_

#include <cstddef>
#include <functional>

#include "generator/surfaces/feed_items.h"

namespace bbs {

// More entries than a board shows in a day, by far; later ones are left to take their days
// afresh.
inline constexpr size_t kMostFeedDays = 16 * 1024;

// Where a feed's bytes come from: puts up to size of them into buffer and says how many, 0 at
// the end. A failure to read raises, and then nothing of that feed is added.
using FeedReader = std::function<size_t(char* buffer, size_t size)>;

// Adds the id and the day of "updated" of each <entry> of an Atom feed; an id met twice keeps
// its earlier day.
void AddDaysOfAtomFeed(const FeedReader& read, FeedDays& days);

// Adds the id and the day of "date_published" of each of the items of a JSON Feed, when the
// whole of it is JSON.
void AddDaysOfJsonFeed(const FeedReader& read, FeedDays& days);

}  // namespace bbs

#endif  // GENERATOR_SURFACES_FEED_DAYS_H_
