// Everything a run makes beside NEWS.ANS and NEWS.ASC from the same news, in the same run: the
// UTF-8 twin, the web page and its fragment, the Atom and JSON feeds, each one only when asked
// for. They hear the rows of NEWS.ANS and the items that show as the layout writes them, and are
// finished together when the bulletin is.
#ifndef GENERATOR_SURFACES_BULLETIN_SURFACES_H_
#define GENERATOR_SURFACES_BULLETIN_SURFACES_H_

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "generator/output/ansi_rows.h"
#include "generator/reading/shown_items.h"
#include "generator/surfaces/atom_feed.h"
#include "generator/surfaces/feed_identity.h"
#include "generator/surfaces/feed_items.h"
#include "generator/surfaces/html_bulletin.h"
#include "generator/surfaces/json_feed.h"
#include "generator/surfaces/utf8_twin.h"

namespace bbs {

class BulletinSurfaces final : public AnsiRowListener {
 public:
  BulletinSurfaces();
  ~BulletinSurfaces();
  BulletinSurfaces(const BulletinSurfaces&) = delete;
  BulletinSurfaces& operator=(const BulletinSurfaces&) = delete;

  // The twin, with a SAUCE record of its own made on sauce_date when given.
  void AddUtf8Twin(std::unique_ptr<OutputFile> file, std::optional<CalendarDate> sauce_date);
  // A web page of the bulletin for a board that reads these codes.
  void AddHtml(std::unique_ptr<OutputFile> file, HtmlForm form, std::string_view language,
               BoardDialect board);
  // The feeds of identity, either file null when that feed is not made; known holds the days the
  // feeds being replaced gave their entries, codes those of the board the bulletin is for.
  void AddFeeds(const FeedIdentity& identity, CalendarDate today, FeedDays known, BoardCodes codes,
                std::unique_ptr<OutputFile> atom, std::unique_ptr<OutputFile> json);

  // Who hears the rows of NEWS.ANS and the items that show; null when no surface needs them.
  AnsiRowListener* rowListener() { return twin_ || !pages_.empty() ? this : nullptr; }
  ShownItemListener* itemListener() { return items_.get(); }

  void Row(AnsiRowKind kind, std::string_view row) override;
  // Finishes and closes every surface, each one even when another fails; raises the first
  // failure after.
  void Close();

 private:
  std::unique_ptr<Utf8Twin> twin_;
  std::vector<std::unique_ptr<HtmlBulletin>> pages_;
  std::unique_ptr<FeedItems> items_;
  std::unique_ptr<AtomFeed> atom_;
  std::unique_ptr<JsonFeed> json_;
};

}  // namespace bbs

#endif  // GENERATOR_SURFACES_BULLETIN_SURFACES_H_
