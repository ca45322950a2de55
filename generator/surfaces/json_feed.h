// The items of the bulletin as a JSON Feed (version 1.1), for the scripts that post a board's
// news to chat and social networks: each item's id, title, content_text and date_published.
#ifndef GENERATOR_SURFACES_JSON_FEED_H_
#define GENERATOR_SURFACES_JSON_FEED_H_

#include <memory>
#include <string>
#include <string_view>

#include "generator/surfaces/feed_identity.h"
#include "generator/surfaces/feed_items.h"
#include "generator/surfaces/surface_file.h"

namespace bbs {

// UTF-8 text as a JSON string, quotes included.
std::string JsonString(std::string_view utf8);

class JsonFeed final : public FeedEntrySink {
 public:
  JsonFeed(std::unique_ptr<OutputFile> file, const FeedIdentity& identity);

  void Entry(const FeedEntry& entry) override;
  // Ends the feed and closes the file; raises RunError on failure.
  void Close();
  OutputFile& file() { return file_.file(); }

 private:
  SurfaceFile file_;
  bool anyEntry_ = false;
};

}  // namespace bbs

#endif  // GENERATOR_SURFACES_JSON_FEED_H_
