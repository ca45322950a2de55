#include "generator/surfaces/feed_days.h"

#include <optional>
#include <string>
#include <vector>

#include "generator/reading/news_date.h"
#include "text/cp437.h"

namespace bbs {
namespace {

// The day a timestamp starts with ("2026-06-20T00:00:00Z").
std::optional<CalendarDate> DayOf(std::string_view timestamp) {
  while (!timestamp.empty() && (timestamp.front() == ' ' || timestamp.front() == '\n')) {
    timestamp.remove_prefix(1);
  }
  return ParseIsoDate(timestamp.substr(0, 10));
}

void Add(FeedDays& days, std::string id, std::optional<CalendarDate> day) {
  if (id.empty() || !day) return;
  auto [where, added] = days.emplace(std::move(id), *day);
  if (!added && *day < where->second) where->second = *day;
}

// The text between <name> and </name> in an entry, or none. Only the entry is searched: an
// entry without the element must not cost the rest of the feed.
std::optional<std::string_view> Element(std::string_view entry, std::string_view name) {
  const std::string open = "<" + std::string(name) + ">";
  const std::string close = "</" + std::string(name) + ">";
  const size_t start = entry.find(open);
  if (start == std::string_view::npos) return std::nullopt;
  const size_t text = start + open.size();
  const size_t end = entry.find(close, text);
  if (end == std::string_view::npos) return std::nullopt;
  return entry.substr(text, end - text);
}

// A JSON value, as far as the days need one: strings, and the arrays and objects around them.
struct JsonValue {
  enum class Kind { Other, String, Array, Object } kind = Kind::Other;
  std::string text;
  std::vector<std::string> keys;  // of an object, one for each of items
  std::vector<JsonValue> items;

  const JsonValue* Member(std::string_view key) const {
    if (kind != Kind::Object) return nullptr;
    for (size_t i = 0; i < keys.size(); ++i) {
      if (keys[i] == key) return &items[i];
    }
    return nullptr;
  }
};

class JsonReader {
 public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  // The whole text as one value, or none when it is not JSON.
  std::optional<JsonValue> Document() {
    JsonValue value;
    if (!Value(value, 0)) return std::nullopt;
    Blanks();
    if (pos_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  static constexpr int kDeepest = 64;

  void Blanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                   text_[pos_] == '\n' || text_[pos_] == '\r')) {
      ++pos_;
    }
  }
  bool Take(char c) {
    Blanks();
    if (pos_ >= text_.size() || text_[pos_] != c) return false;
    ++pos_;
    return true;
  }
  bool Peek(char c) {
    Blanks();
    return pos_ < text_.size() && text_[pos_] == c;
  }

  bool Value(JsonValue& value, int depth) {
    if (depth > kDeepest) return false;
    Blanks();
    if (pos_ >= text_.size()) return false;
    const char c = text_[pos_];
    if (c == '"') {
      value.kind = JsonValue::Kind::String;
      return String(value.text);
    }
    if (c == '[') {
      value.kind = JsonValue::Kind::Array;
      ++pos_;
      if (Take(']')) return true;
      do {
        value.items.emplace_back();
        if (!Value(value.items.back(), depth + 1)) return false;
      } while (Take(','));
      return Take(']');
    }
    if (c == '{') {
      value.kind = JsonValue::Kind::Object;
      ++pos_;
      if (Take('}')) return true;
      do {
        value.keys.emplace_back();
        value.items.emplace_back();
        if (!Peek('"') || !String(value.keys.back()) || !Take(':') ||
            !Value(value.items.back(), depth + 1)) {
          return false;
        }
      } while (Take(','));
      return Take('}');
    }
    // A number, true, false or null: its characters, judged no further.
    const size_t start = pos_;
    while (pos_ < text_.size() && std::string_view("+-.0123456789eEtrufalsn").find(text_[pos_]) !=
                                      std::string_view::npos) {
      ++pos_;
    }
    return pos_ > start;
  }

  bool Hex4(uint32_t& value) {
    if (pos_ + 4 > text_.size()) return false;
    value = 0;
    for (int k = 0; k < 4; ++k) {
      const char h = text_[pos_++];
      const int digit = h >= '0' && h <= '9'   ? h - '0'
                        : h >= 'a' && h <= 'f' ? h - 'a' + 10
                        : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                               : -1;
      if (digit < 0) return false;
      value = value * 16 + static_cast<uint32_t>(digit);
    }
    return true;
  }

  bool String(std::string& out) {
    ++pos_;  // the opening quote
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == '"') return true;
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= text_.size()) return false;
      const char e = text_[pos_++];
      switch (e) {
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        case 'r':
          out += '\r';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'u': {
          uint32_t code = 0;
          if (!Hex4(code)) return false;
          if (code >= 0xD800 && code <= 0xDBFF && pos_ + 1 < text_.size() && text_[pos_] == '\\' &&
              text_[pos_ + 1] == 'u') {
            pos_ += 2;
            uint32_t low = 0;
            if (!Hex4(low)) return false;
            code = low >= 0xDC00 && low <= 0xDFFF
                       ? 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00)
                       : 0xFFFD;
          } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = 0xFFFD;
          }
          AppendUtf8(static_cast<char32_t>(code), out);
          break;
        }
        default:
          out += e;  // \" \\ \/
      }
    }
    return false;
  }

  std::string_view text_;
  size_t pos_ = 0;
};

}  // namespace

void AddDaysOfAtomFeed(std::string_view feed, FeedDays& days) {
  for (size_t at = feed.find("<entry>"); at != std::string_view::npos;) {
    const size_t end = feed.find("</entry>", at);
    if (end == std::string_view::npos) break;
    const std::string_view entry = feed.substr(at, end - at);
    const auto id = Element(entry, "id");
    const auto updated = Element(entry, "updated");
    if (id && updated) Add(days, std::string(*id), DayOf(*updated));
    at = feed.find("<entry>", end);
  }
}

void AddDaysOfJsonFeed(std::string_view feed, FeedDays& days) {
  const std::optional<JsonValue> document = JsonReader(feed).Document();
  if (!document) return;
  const JsonValue* items = document->Member("items");
  if (items == nullptr || items->kind != JsonValue::Kind::Array) return;
  for (const JsonValue& item : items->items) {
    const JsonValue* id = item.Member("id");
    const JsonValue* published = item.Member("date_published");
    if (id == nullptr || published == nullptr || id->kind != JsonValue::Kind::String ||
        published->kind != JsonValue::Kind::String) {
      continue;
    }
    Add(days, id->text, DayOf(published->text));
  }
}

}  // namespace bbs
