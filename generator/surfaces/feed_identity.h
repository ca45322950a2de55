// What a feed says of itself: its id, its title, its language and the board's web address.
#ifndef GENERATOR_SURFACES_FEED_IDENTITY_H_
#define GENERATOR_SURFACES_FEED_IDENTITY_H_

#include <optional>
#include <string>

#include "generator/surfaces/name_based_uuid.h"

namespace bbs {

struct FeedIdentity {
  // The board's web address (--site): the feed's id and its link. Without it the feed's id is
  // a name-based UUID of the working directory, so that two boards on a host never share one.
  std::optional<std::string> site;
  std::string id;
  // The namespace of the entries' ids: the one the feed's own id was made in, so that two boards
  // with the same news still give their entries ids of their own.
  Uuid entryNamespace{};
  std::string language;  // "en", "de-DE"
};

// The identity of the feeds of a working directory (its path on the host, UTF-8) or of a site.
FeedIdentity MakeFeedIdentity(const std::string& working_directory,
                              const std::optional<std::string>& site, std::string language);

// The title of both feeds and of the web page.
inline constexpr const char* kFeedTitle = "News";

}  // namespace bbs

#endif  // GENERATOR_SURFACES_FEED_IDENTITY_H_
