#include "generator/surfaces/feed_days.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "generator/reading/news_date.h"
#include "generator/surfaces/name_based_uuid.h"

namespace bbs {
namespace {

// The longest id kept: more than any id a run writes.
constexpr size_t kIdKept = 64;
// A timestamp's day ("2026-06-20T00:00:00Z"), the blanks before it passed over.
constexpr size_t kDayKept = 10;

void Add(FeedDays& days, const Uuid& id, CalendarDate day) {
  const auto where = days.find(id);
  if (where == days.end()) {
    if (days.size() < kMostFeedDays) days.emplace(id, day);
  } else if (day < where->second) {
    where->second = day;
  }
}

// Adds the day of an id when the id is one a run makes and the timestamp starts with a day.
void Keep(FeedDays& days, std::string_view id, std::string_view timestamp) {
  const std::optional<Uuid> uuid = UuidOfUrn(id);
  const std::optional<CalendarDate> day = ParseIsoDate(timestamp);
  if (uuid && day) Add(days, *uuid, *day);
}

void AddAll(const FeedDays& found, FeedDays& days) {
  for (const auto& [id, day] : found) Add(days, id, day);
}

// The bytes of a feed, a block at a time, with a look at the next one.
class FeedBytes {
 public:
  explicit FeedBytes(const FeedReader& read) : read_(read), block_(new char[kBlock]) {}

  // The next byte, or -1 past the end.
  int Peek() {
    if (at_ == size_) {
      at_ = 0;
      size_ = read_(block_.get(), kBlock);
      if (size_ == 0) return -1;
    }
    return static_cast<unsigned char>(block_[at_]);
  }
  int Next() {
    const int byte = Peek();
    if (byte >= 0) ++at_;
    return byte;
  }

 private:
  static constexpr size_t kBlock = 64 * 1024;

  const FeedReader& read_;
  std::unique_ptr<char[]> block_;
  size_t at_ = 0;
  size_t size_ = 0;
};

// What a string or an element holds, as far as the days need it: its first bytes, after the
// blanks before them when those do not count, and how long it is.
class KeptText {
 public:
  KeptText(size_t limit, bool skip_blanks) : limit_(limit), skipBlanks_(skip_blanks) {}

  void Add(char byte) {
    if (skipBlanks_ && size_ == 0 && (byte == ' ' || byte == '\n')) return;
    if (size_++ < limit_) text_.push_back(byte);
  }
  void Clear() {
    text_.clear();
    size_ = 0;
  }
  // Its length, the blanks passed over not counted.
  size_t size() const { return size_; }
  std::string_view kept() const { return text_; }
  bool whole() const { return size_ <= limit_; }

 private:
  size_t limit_;
  bool skipBlanks_;
  std::string text_;
  size_t size_ = 0;
};

// The last bytes of a feed read, which a tag that has just ended is sought in.
class RecentBytes {
 public:
  void Push(char byte) {
    bytes_[next_++ % bytes_.size()] = byte;
    if (count_ < bytes_.size()) ++count_;
  }
  bool EndWith(std::string_view tag) const {
    if (tag.size() > count_) return false;
    for (size_t i = 0; i < tag.size(); ++i) {
      if (bytes_[(next_ - 1 - i) % bytes_.size()] != tag[tag.size() - 1 - i]) return false;
    }
    return true;
  }

 private:
  std::array<char, 16> bytes_{};
  size_t next_ = 0;
  size_t count_ = 0;
};

// One element of an Atom entry as the entry goes by: the first <name> in it, and the text from
// there to the first </name> after.
class AtomElement {
 public:
  AtomElement(std::string_view name, size_t kept, bool skip_blanks)
      : open_("<" + std::string(name) + ">"),
        close_("</" + std::string(name) + ">"),
        text_(kept + close_.size(), skip_blanks),
        kept_(kept) {}

  void Restart() { state_ = State::Looking; }
  // Takes the entry's next byte, which recent ends with.
  void Take(char byte, const RecentBytes& recent) {
    switch (state_) {
      case State::Looking:
        if (byte == '>' && recent.EndWith(open_)) {
          state_ = State::InText;
          text_.Clear();
        }
        break;
      case State::InText:
        text_.Add(byte);
        // The closing tag cannot overlap the opening one, which has no "/" after its "<".
        if (byte == '>' && recent.EndWith(close_)) {
          state_ = State::Closed;
        }
        break;
      case State::Closed:
        break;
    }
  }
  // The first bytes of the element's text, when the entry had the element.
  std::optional<std::string_view> Found() const {
    if (state_ != State::Closed) return std::nullopt;
    return text_.kept().substr(0, std::min(Length(), kept_));
  }
  // Whether Found gave the whole text.
  bool Whole() const { return Length() <= kept_; }

 private:
  enum class State { Looking, InText, Closed };
  // The text's length, its closing tag taken with it left out.
  size_t Length() const { return text_.size() - close_.size(); }

  const std::string open_;
  const std::string close_;
  KeptText text_;
  size_t kept_;
  State state_ = State::Looking;
};

// A JSON Feed read as it comes: the whole text has to be one JSON value (as far as the days need
// to judge one), and of its "items" only each one's first "id" and first "date_published" are
// kept, when both are strings.
class JsonFeedDays {
 public:
  JsonFeedDays(FeedBytes& bytes, FeedDays& found) : bytes_(bytes), found_(found) {}

  bool Document() {
    if (!Value(0, Role::Feed, nullptr)) return false;
    Blanks();
    return bytes_.Peek() < 0;
  }

 private:
  // What a value is to the days: the feed, its items, one item, or nothing.
  enum class Role { Feed, Items, Item, Other };
  static constexpr int kDeepest = 64;
  static constexpr size_t kKeyKept = 16;

  void Blanks() {
    for (int c = bytes_.Peek(); c == ' ' || c == '\t' || c == '\n' || c == '\r';
         c = bytes_.Peek()) {
      bytes_.Next();
    }
  }
  bool Take(char c) {
    Blanks();
    if (bytes_.Peek() != static_cast<unsigned char>(c)) return false;
    bytes_.Next();
    return true;
  }

  // One value in its role; a string's text goes to text when it is wanted, and is_string says
  // whether it was one.
  bool Value(int depth, Role role, KeptText* text, bool* is_string = nullptr) {
    if (depth > kDeepest) return false;
    Blanks();
    const int c = bytes_.Peek();
    if (is_string != nullptr) *is_string = c == '"';
    if (c == '"') {
      bytes_.Next();
      return String(text);
    }
    if (c == '[') {
      bytes_.Next();
      if (Take(']')) return true;
      do {
        if (!Value(depth + 1, role == Role::Items ? Role::Item : Role::Other, nullptr)) {
          return false;
        }
      } while (Take(','));
      return Take(']');
    }
    if (c == '{') {
      bytes_.Next();
      return Object(depth, role);
    }
    // A number, true, false or null: its characters, judged no further.
    bool any = false;
    for (int d = bytes_.Peek(); d > 0 && std::strchr("+-.0123456789eEtrufalsn", d) != nullptr;
         d = bytes_.Peek()) {
      bytes_.Next();
      any = true;
    }
    return any;
  }

  // The members of an object, its "{" taken.
  bool Object(int depth, Role role) {
    KeptText id(kIdKept, false), day(kDayKept, true);
    bool items_seen = false, id_seen = false, day_seen = false;
    bool id_string = false, day_string = false;
    if (!Take('}')) {
      do {
        Blanks();
        if (bytes_.Peek() != '"') return false;
        bytes_.Next();
        KeptText key(kKeyKept, false);
        if (!String(&key) || !Take(':')) return false;
        const std::string_view name = key.whole() ? key.kept() : std::string_view();
        Role member = Role::Other;
        KeptText* text = nullptr;
        bool* is_string = nullptr;
        if (role == Role::Feed && name == "items" && !items_seen) {
          items_seen = true;
          member = Role::Items;
        } else if (role == Role::Item && name == "id" && !id_seen) {
          id_seen = true;
          text = &id;
          is_string = &id_string;
        } else if (role == Role::Item && name == "date_published" && !day_seen) {
          day_seen = true;
          text = &day;
          is_string = &day_string;
        }
        if (!Value(depth + 1, member, text, is_string)) return false;
      } while (Take(','));
      if (!Take('}')) return false;
    }
    if (role == Role::Item && id_string && day_string && id.whole()) {
      Keep(found_, id.kept(), day.kept());
    }
    return true;
  }

  static int HexDigit(int h) {
    return h >= '0' && h <= '9'   ? h - '0'
           : h >= 'a' && h <= 'f' ? h - 'a' + 10
           : h >= 'A' && h <= 'F' ? h - 'A' + 10
                                  : -1;
  }
  bool Hex4(uint32_t& value) {
    value = 0;
    for (int k = 0; k < 4; ++k) {
      const int digit = HexDigit(bytes_.Next());
      if (digit < 0) return false;
      value = value * 16 + static_cast<uint32_t>(digit);
    }
    return true;
  }

  // A string, its opening quote taken; its text goes to text when that is not null.
  bool String(KeptText* text) {
    auto add = [text](char byte) {
      if (text != nullptr) text->Add(byte);
    };
    for (;;) {
      const int c = bytes_.Next();
      if (c < 0) return false;
      if (c == '"') return true;
      if (c != '\\') {
        add(static_cast<char>(c));
        continue;
      }
      const int e = bytes_.Next();
      if (e < 0) return false;
      char plain = static_cast<char>(e);  // \" \\ \/ and any other
      switch (e) {
        case 'n':
          plain = '\n';
          break;
        case 't':
          plain = '\t';
          break;
        case 'r':
          plain = '\r';
          break;
        case 'b':
          plain = '\b';
          break;
        case 'f':
          plain = '\f';
          break;
        case 'u': {
          // Only text in ASCII can name a member the days need, or be an id or a day of
          // theirs: any other character is one byte that matches nothing.
          uint32_t code = 0;
          if (!Hex4(code)) return false;
          plain = code < 0x80 ? static_cast<char>(code) : '\x80';
          break;
        }
        default:
          break;
      }
      add(plain);
    }
  }

  FeedBytes& bytes_;
  FeedDays& found_;
};

}  // namespace

void AddDaysOfAtomFeed(const FeedReader& read, FeedDays& days) {
  FeedBytes bytes(read);
  RecentBytes recent;
  AtomElement id("id", kIdKept, false), updated("updated", kDayKept, true);
  FeedDays found;
  bool in_entry = false;
  for (int c = bytes.Next(); c >= 0; c = bytes.Next()) {
    const char byte = static_cast<char>(c);
    recent.Push(byte);
    if (!in_entry) {
      if (byte == '>' && recent.EndWith("<entry>")) {
        in_entry = true;
        id.Restart();
        updated.Restart();
      }
      continue;
    }
    if (byte == '>' && recent.EndWith("</entry>")) {
      in_entry = false;
      const auto id_text = id.Found();
      const auto updated_text = updated.Found();
      if (id_text && id.Whole() && updated_text) Keep(found, *id_text, *updated_text);
      continue;
    }
    id.Take(byte, recent);
    updated.Take(byte, recent);
  }
  AddAll(found, days);
}

void AddDaysOfJsonFeed(const FeedReader& read, FeedDays& days) {
  FeedBytes bytes(read);
  FeedDays found;
  if (JsonFeedDays(bytes, found).Document()) AddAll(found, days);
}

}  // namespace bbs
