// The items of the bulletin as an Atom feed (RFC 4287), for feed readers.
//
// The feed's own "updated" is the latest day of its entries, so that a feed whose news did not
// change stays the same; a feed without entries ("No news today") takes today. It is written
// after the entries, which Atom allows, so that the feed is written as the items are read.
#ifndef GENERATOR_SURFACES_ATOM_FEED_H_
#define GENERATOR_SURFACES_ATOM_FEED_H_

#include <memory>
#include <optional>

#include "generator/surfaces/feed_identity.h"
#include "generator/surfaces/feed_items.h"
#include "generator/surfaces/surface_file.h"

namespace bbs {

class AtomFeed final : public FeedEntrySink {
 public:
  AtomFeed(std::unique_ptr<OutputFile> file, const FeedIdentity& identity, CalendarDate today);

  void Entry(const FeedEntry& entry) override;
  // Ends the feed and closes the file; raises RunError on failure.
  void Close();
  OutputFile& file() { return file_.file(); }

 private:
  SurfaceFile file_;
  CalendarDate today_;
  std::optional<CalendarDate> latest_;
};

}  // namespace bbs

#endif  // GENERATOR_SURFACES_ATOM_FEED_H_
