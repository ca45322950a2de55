#include "generator/surfaces/atom_feed.h"

#include <string>
#include <string_view>

#include "common/version.h"
#include "generator/surfaces/markup_text.h"

namespace bbs {

AtomFeed::AtomFeed(std::unique_ptr<OutputFile> file, const FeedIdentity& identity,
                   CalendarDate today)
    : file_(std::move(file)), today_(today) {
  std::string head = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n";
  head += "<feed xmlns=\"http://www.w3.org/2005/Atom\" xml:lang=\"" +
          EscapedMarkup(identity.language) + "\">\n";
  head += "<id>" + EscapedMarkup(identity.id) + "</id>\n";
  head += std::string("<title type=\"text\">") + kFeedTitle + "</title>\n";
  if (identity.site) {
    head += "<link rel=\"alternate\" type=\"text/html\" href=\"" + EscapedMarkup(*identity.site) +
            "\"/>\n";
  }
  // Atom wants an author; the news is the sysop's.
  head += "<author><name>Sysop</name></author>\n";
  head += std::string("<generator version=\"") + kGeneratorVersion + "\">Bravik Hub</generator>\n";
  file_.Append(head);
}

void AtomFeed::Entry(const FeedEntry& entry) {
  if (!latest_ || *latest_ < entry.day) latest_ = entry.day;
  std::string text = "<entry>\n<id>" + EscapedMarkup(entry.id) + "</id>\n";
  text += "<title type=\"text\">" + EscapedMarkup(entry.title) + "</title>\n";
  text += "<updated>" + FeedTimestamp(entry.day) + "</updated>\n";
  text += "<content type=\"text\">" + EscapedMarkup(entry.content) + "</content>\n</entry>\n";
  file_.Append(text);
}

void AtomFeed::Close() {
  constexpr std::string_view kUpdated = "<updated>";
  const std::string stamp = FeedTimestamp(latest_ ? *latest_ : today_);
  // A feed without entries is as new as the day it was made: that day alone does not make it
  // a new feed, so the present one stays with its own day.
  if (!latest_) file_.MarkStamp(file_.size() + kUpdated.size(), stamp.size());
  file_.Append(std::string(kUpdated) + stamp + "</updated>\n</feed>\n");
  file_.Close();
}

}  // namespace bbs
