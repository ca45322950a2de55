/*
 * Builds the JSON by hand, as text. The constructor writes the head and leaves the items array
 * open, each Entry adds one object, and Close ends the array, so the text is complete JSON only
 * after Close. Strings from the caller go through JsonString.
 */
#include "generator/surfaces/json_feed.h"

#include <cstdio>

namespace bbs {

std::string JsonString(std::string_view utf8) {
  std::string out = "\"";
  for (const char c : utf8) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
  return out;
}

JsonFeed::JsonFeed(std::unique_ptr<OutputFile> file, const FeedIdentity& identity)
    : file_(std::move(file)) {
  std::string head = "{\n  \"version\": \"https://jsonfeed.org/version/1.1\",\n";
  head += "  \"title\": " + JsonString(kFeedTitle) + ",\n";
  if (identity.site) head += "  \"home_page_url\": " + JsonString(*identity.site) + ",\n";
  head += "  \"language\": " + JsonString(identity.language) + ",\n";
  head += "  \"items\": [";
  file_.Append(head);
}

void JsonFeed::Entry(const FeedEntry& entry) {
  // The comma goes before an entry, not after it, so the last one leaves none behind.
  std::string text = anyEntry_ ? ",\n" : "\n";
  text += "    {\n      \"id\": " + JsonString(entry.id) + ",\n";
  text += "      \"title\": " + JsonString(entry.title) + ",\n";
  text += "      \"content_text\": " + JsonString(entry.content) + ",\n";
  text += "      \"date_published\": " + JsonString(FeedTimestamp(entry.day)) + "\n    }";
  anyEntry_ = true;
  file_.Append(text);
}

void JsonFeed::Close() {
  file_.Append(anyEntry_ ? "\n  ]\n}\n" : "]\n}\n");
  file_.Close();
}

}  // namespace bbs
