/*
 * Passes one bulletin on to its optional further forms: a UTF-8 twin, HTML pages, and Atom and
 * JSON feeds. The Add calls set up what is wanted, Row hands each finished row to the twin and the
 * pages, and Close ends them all. The feeds get nothing from Row; their entries come through
 * items_.
 */
#include "generator/surfaces/bulletin_surfaces.h"

#include <utility>

#include "host/first_failure.h"

namespace bbs {

BulletinSurfaces::BulletinSurfaces() = default;
BulletinSurfaces::~BulletinSurfaces() = default;

void BulletinSurfaces::AddUtf8Twin(std::unique_ptr<OutputFile> file,
                                   std::optional<CalendarDate> sauce_date) {
  twin_ = std::make_unique<Utf8Twin>(std::move(file));
  if (sauce_date) twin_->EndWithSauce(*sauce_date);
}

void BulletinSurfaces::AddHtml(std::unique_ptr<OutputFile> file, HtmlForm form,
                               std::string_view language, BoardDialect board) {
  pages_.push_back(std::make_unique<HtmlBulletin>(std::move(file), form, language, board));
}

void BulletinSurfaces::AddFeeds(const FeedIdentity& identity, CalendarDate today, FeedDays known,
                                BoardCodes codes, std::unique_ptr<OutputFile> atom,
                                std::unique_ptr<OutputFile> json) {
  items_ = std::make_unique<FeedItems>(identity.entryNamespace, today, std::move(known), codes);
  if (atom) {
    atom_ = std::make_unique<AtomFeed>(std::move(atom), identity, today);
    // The item list is given the feed object itself, which therefore has to stay in place for as
    // long as entries are handed on.
    items_->AddSink(*atom_);
  }
  if (json) {
    json_ = std::make_unique<JsonFeed>(std::move(json), identity);
    items_->AddSink(*json_);
  }
}

void BulletinSurfaces::Row(AnsiRowKind kind, std::string_view row) {
  if (twin_) twin_->Row(kind, row);
  for (const auto& page : pages_) page->Row(kind, row);
}

void BulletinSurfaces::Close() {
  FirstFailure closing;
  // Finish goes first, while the feeds can still take entries: closing the Atom feed writes its
  // end tag. Each step is a separate attempt, so a failure in one still lets the others close, and
  // Raise reports only after the last.
  if (items_) closing.Attempt([this] { items_->Finish(); });
  if (twin_) closing.Attempt([this] { twin_->Close(); });
  for (const auto& page : pages_) closing.Attempt([&page] { page->Close(); });
  if (atom_) closing.Attempt([this] { atom_->Close(); });
  if (json_) closing.Attempt([this] { json_->Close(); });
  closing.Raise();
}

}  // namespace bbs
