#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "generator/surfaces/atom_feed.h"
#include "generator/surfaces/feed_days.h"
#include "generator/surfaces/feed_identity.h"
#include "generator/surfaces/feed_items.h"
#include "generator/surfaces/json_feed.h"
#include "testing/fake_output_file.h"

namespace bbs {
namespace {

constexpr CalendarDate kToday{2026, 6, 21};

struct Gathered : FeedEntrySink {
  void Entry(const FeedEntry& entry) override { entries.push_back(entry); }
  std::vector<FeedEntry> entries;
};

TitleLine Title(const std::string& title, const std::string& date) {
  TitleLine line;
  line.title = title;
  line.date = date;
  return line;
}

const Uuid kNamespace = NameBasedUuid(kUrlNamespace, "https://bbs.example.org/");

// The day of an entry: its FROM day, else its date field when it reads as a day, else the day
// the feed being replaced gave its id, else today.
TEST(FeedItems, EachEntryTakesTheFirstDayItsItemHas) {
  FeedDays known;
  const Uuid known_id = NameBasedUuid(kNamespace, "Known|May");
  known[known_id] = CalendarDate{2026, 5, 2};
  FeedItems items(kNamespace, kToday, known);
  Gathered gathered;
  items.AddSink(gathered);
  items.Item(Title("Fair", "2026-06-20"), CalendarDate{2026, 6, 1});
  items.Item(Title("Dated", " 20.06.2026 "), std::nullopt);
  items.Item(Title("Known", "May"), std::nullopt);
  items.Item(Title("New", "31.02.2026"), std::nullopt);  // no such day
  items.Finish();
  ASSERT_EQ(gathered.entries.size(), 4u);
  EXPECT_EQ(gathered.entries[0].day, (CalendarDate{2026, 6, 1}));
  EXPECT_EQ(gathered.entries[1].day, (CalendarDate{2026, 6, 20}));
  EXPECT_EQ(gathered.entries[2].id, UuidUrn(known_id));
  EXPECT_EQ(gathered.entries[2].day, (CalendarDate{2026, 5, 2}));
  EXPECT_EQ(gathered.entries[3].day, kToday);
}

// The id is of the title line's title and date alone; the text is what the caller reads: the
// caret codes, control bytes and escape sequences gone, a line cut where the field ends, a
// wrapped line whole, the blanks at the ends of the lines and the empty lines around the text
// left out.
TEST(FeedItems, EntriesHoldTheTextAsTheCallerReadsIt) {
  FeedItems items(kNamespace, kToday, {});
  Gathered gathered;
  items.AddSink(gathered);
  items.Item(Title("  Caf\x82 ^N<open>\x07 ", "1 May"), std::nullopt);
  items.BodyLine("", false);
  items.BodyLine("Our ^Nnew^G file\x1B[1m area\x1B(B!  ", false);
  items.BodyLine("  ", false);
  items.BodyLine("", false);
  items.BodyLine(std::string(68, 'x') + "yz", false);
  items.BodyLine(std::string(80, 'w'), true);
  items.BodyLine("^", false);
  items.Finish();
  ASSERT_EQ(gathered.entries.size(), 1u);
  const FeedEntry& entry = gathered.entries[0];
  EXPECT_EQ(entry.id, UuidUrn(NameBasedUuid(kNamespace, "  Caf\u00E9 ^N<open>\u2022 |1 May")));
  EXPECT_EQ(entry.title, "Caf\u00E9 ^N<open>");
  EXPECT_EQ(entry.content,
            "Our new file area!\n\n\n" + std::string(68, 'x') + "y\n" + std::string(80, 'w'));
}

// Under a board's profile its colour codes show nothing and take no room where a line is cut.
TEST(FeedItems, TheBoardsColourCodesShowNothing) {
  FeedItems items(kNamespace, kToday, {}, BoardCodes(BoardDialect::Mystic));
  Gathered gathered;
  items.AddSink(gathered);
  items.Item(Title("T", ""), std::nullopt);
  items.BodyLine("|14" + std::string(68, 'x') + "yz", false);
  items.BodyLine("^N|07Grey|15 white |12", true);
  items.Finish();
  ASSERT_EQ(gathered.entries.size(), 1u);
  EXPECT_EQ(gathered.entries[0].content, std::string(68, 'x') + "y\nGrey white");
}

FeedEntry Entry(const char* id, const char* title, const char* content, CalendarDate day) {
  return FeedEntry{id, title, content, day};
}

TEST(AtomFeed, IsTheFeedWithItsEntriesInOrder) {
  FakeFileRecord record;
  const FeedIdentity identity =
      MakeFeedIdentity("/srv/bbs/news", std::string("https://bbs.example.org/?a&b"), "en");
  AtomFeed feed(std::make_unique<FakeOutputFile>(record), identity, kToday);
  feed.Entry(Entry("urn:uuid:1", "A & <B>", "x\n\"y\"", CalendarDate{2026, 6, 1}));
  feed.Entry(Entry("urn:uuid:2", "C", "", CalendarDate{2026, 6, 3}));
  feed.Entry(Entry("urn:uuid:3", "D", "z", CalendarDate{2026, 5, 9}));
  feed.Close();
  EXPECT_EQ(
      record.bytes,
      "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
      "<feed xmlns=\"http://www.w3.org/2005/Atom\" xml:lang=\"en\">\n"
      "<id>https://bbs.example.org/?a&amp;b</id>\n"
      "<title type=\"text\">News</title>\n"
      "<link rel=\"alternate\" type=\"text/html\" href=\"https://bbs.example.org/?a&amp;b\"/>\n"
      "<author><name>Sysop</name></author>\n"
      "<generator version=\"4.07\">Bravik Hub</generator>\n"
      "<entry>\n<id>urn:uuid:1</id>\n<title type=\"text\">A &amp; &lt;B&gt;</title>\n"
      "<updated>2026-06-01T00:00:00Z</updated>\n"
      "<content type=\"text\">x\n&quot;y&quot;</content>\n</entry>\n"
      "<entry>\n<id>urn:uuid:2</id>\n<title type=\"text\">C</title>\n"
      "<updated>2026-06-03T00:00:00Z</updated>\n<content type=\"text\"></content>\n</entry>\n"
      "<entry>\n<id>urn:uuid:3</id>\n<title type=\"text\">D</title>\n"
      "<updated>2026-05-09T00:00:00Z</updated>\n<content type=\"text\">z</content>\n</entry>\n"
      "<updated>2026-06-03T00:00:00Z</updated>\n</feed>\n");
  EXPECT_TRUE(record.stamps.empty());
}

// Without --site the feed's id is a name-based UUID of the working directory as a file URL, and
// the entries' ids are made in it; an empty feed is as new as today.
TEST(AtomFeed, WithoutASiteTheIdIsOfTheWorkingDirectory) {
  const FeedIdentity identity = MakeFeedIdentity("/srv/bbs/n\u00E9ws", std::nullopt, "en");
  EXPECT_EQ(identity.id, UuidUrn(NameBasedUuid(kUrlNamespace, "file:///srv/bbs/n%C3%A9ws")));
  EXPECT_EQ(UuidUrn(identity.entryNamespace), identity.id);
  FakeFileRecord record;
  AtomFeed feed(std::make_unique<FakeOutputFile>(record), identity, kToday);
  feed.Close();
  EXPECT_EQ(record.bytes.find("<link"), std::string::npos);
  EXPECT_NE(record.bytes.find("<id>" + identity.id + "</id>\n"), std::string::npos);
  const std::string end = "</generator>\n<updated>2026-06-21T00:00:00Z</updated>\n</feed>\n";
  EXPECT_EQ(record.bytes.substr(record.bytes.size() - end.size()), end);
  // That day alone does not make the feed new: a feed the same but for it stays in place.
  const size_t day = record.bytes.rfind("2026-06-21T00:00:00Z");
  EXPECT_EQ(record.stamps, (std::vector<std::pair<uint64_t, size_t>>{{day, 20}}));
}

TEST(JsonFeed, IsTheFeedWithItsItemsInOrder) {
  const FeedIdentity with_site =
      MakeFeedIdentity("/srv", std::string("https://bbs.example.org/"), "de");
  const FeedIdentity without = MakeFeedIdentity("/srv", std::nullopt, "en");
  FakeFileRecord one, none;
  JsonFeed feed(std::make_unique<FakeOutputFile>(one), with_site);
  feed.Entry(Entry("urn:uuid:1", "A \"q\" \\", "x\ny\x01", CalendarDate{2026, 6, 1}));
  feed.Entry(Entry("urn:uuid:2", "\u00C7", "", CalendarDate{2026, 6, 3}));
  feed.Close();
  EXPECT_EQ(one.bytes,
            "{\n  \"version\": \"https://jsonfeed.org/version/1.1\",\n  \"title\": \"News\",\n"
            "  \"home_page_url\": \"https://bbs.example.org/\",\n  \"language\": \"de\",\n"
            "  \"items\": [\n"
            "    {\n      \"id\": \"urn:uuid:1\",\n      \"title\": \"A \\\"q\\\" \\\\\",\n"
            "      \"content_text\": \"x\\ny\\u0001\",\n"
            "      \"date_published\": \"2026-06-01T00:00:00Z\"\n    },\n"
            "    {\n      \"id\": \"urn:uuid:2\",\n      \"title\": \"\u00C7\",\n"
            "      \"content_text\": \"\",\n"
            "      \"date_published\": \"2026-06-03T00:00:00Z\"\n    }\n  ]\n}\n");
  JsonFeed empty(std::make_unique<FakeOutputFile>(none), without);
  empty.Close();
  EXPECT_EQ(none.bytes,
            "{\n  \"version\": \"https://jsonfeed.org/version/1.1\",\n  \"title\": \"News\",\n"
            "  \"language\": \"en\",\n  \"items\": []\n}\n");
}

// An entry id as a run writes it, and its UUID.
Uuid IdOf(const std::string& name) { return NameBasedUuid(kNamespace, name); }
std::string Urn(const std::string& name) { return UuidUrn(IdOf(name)); }

// A feed as its file gives it: a few bytes at a time, so that tags, escapes and the look ahead
// fall across the reads.
FeedReader Reading(std::string feed, size_t step = 7) {
  auto at = std::make_shared<size_t>(0);
  return [feed = std::move(feed), at, step](char* buffer, size_t size) {
    const size_t got = std::min({step, size, feed.size() - *at});
    std::copy_n(feed.data() + *at, got, buffer);
    *at += got;
    return got;
  };
}

// The days of the feeds being replaced, read back from what the writers wrote and from feeds
// another tool rewrote; anything else tells nothing.
TEST(FeedDays, AreReadFromTheFeedsBeingReplaced) {
  const FeedIdentity identity = MakeFeedIdentity("/srv", std::nullopt, "en");
  FakeFileRecord atom, json;
  {
    AtomFeed atom_feed(std::make_unique<FakeOutputFile>(atom), identity, kToday);
    JsonFeed json_feed(std::make_unique<FakeOutputFile>(json), identity);
    for (FeedEntrySink* sink :
         {static_cast<FeedEntrySink*>(&atom_feed), static_cast<FeedEntrySink*>(&json_feed)}) {
      sink->Entry(FeedEntry{Urn("a"), "A", "", CalendarDate{2026, 6, 1}});
      sink->Entry(FeedEntry{Urn("b"), "B", "", CalendarDate{2026, 6, 2}});
    }
    atom_feed.Close();
    json_feed.Close();
  }
  const FeedDays both = {{IdOf("a"), CalendarDate{2026, 6, 1}},
                         {IdOf("b"), CalendarDate{2026, 6, 2}}};
  for (const size_t step : {size_t{1}, size_t{7}, atom.bytes.size()}) {
    SCOPED_TRACE(step);
    FeedDays days;
    AddDaysOfAtomFeed(Reading(atom.bytes, step), days);
    EXPECT_EQ(days, both);
    days.clear();
    AddDaysOfJsonFeed(Reading(json.bytes, step), days);
    EXPECT_EQ(days, both);
  }

  // An id met again keeps its earlier day; escapes, other members and their order are read;
  // the first of two members of a name counts. (c is Urn("c") with its last digit escaped.)
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(Urn("c").back()));
  const std::string c = Urn("c").substr(0, Urn("c").size() - 1) + escaped;
  FeedDays days;
  AddDaysOfJsonFeed(
      Reading(R"({"items":[{"date_published":"2026-01-05T10:00:00+02:00","x":[1,{"y":null}],)"
              R"("id":")" +
              c + R"("},{"id":")" + Urn("c") +
              R"(","date_published":" \n2026-01-04T00:00:00Z","id":"x"},)"
              R"({"id":")" +
              Urn("d") + R"("},{"id":7,"id":")" + Urn("e") +
              R"(","date_published":"2026-01-01T00:00:00Z"}],"title":"T",)"
              R"("items":[{"id":")" +
              Urn("f") + R"(","date_published":"2026-01-01"}]})"),
      days);
  EXPECT_EQ(days, (FeedDays{{IdOf("c"), CalendarDate{2026, 1, 4}}}));
  days.clear();
  AddDaysOfAtomFeed(Reading("<entry><updated>\n 2026-01-05</updated><id>" + Urn("c") +
                            "</id></entry><entry><id><entry>" + Urn("d") +
                            "</id><updated>2026-01-01</updated></entry><entry><id>" + Urn("c") +
                            "</id><updated>2026-01-04T00:00:00Z</updated></entry>"),
                    days);
  EXPECT_EQ(days, (FeedDays{{IdOf("c"), CalendarDate{2026, 1, 4}}}));

  // Ids that no run writes, and feeds that are none, tell nothing.
  std::string upper = Urn("g");
  for (char& letter : upper) letter = static_cast<char>(std::toupper(letter));
  for (const std::string& broken : {
           std::string(),
           R"({"items":[{"id":")" + Urn("g") + R"(","date_published":"2026-01-01T00:00:00Z"})",
           R"({"items":[{"id":")" + Urn("g") + R"(","date_published":"2026-01-01"}]} x)",
           std::string(R"({"items":[{"id":"urn:uuid:a","date_published":"2026-01-01"}]})"),
           R"({"items":[{"id":")" + upper + R"(","date_published":"2026-01-01"}]})",
           R"({"items":[{"id":" )" + Urn("g") + R"(","date_published":"2026-01-01"}]})",
           R"({"items":[{"id":")" + Urn("g") + R"(","date_published":"2026-01-01"},]})",
           R"({"items":[{"id":")" + Urn("g") + R"(","date_published":"2026-01-01"}]),
           R"({"items":[{"id":")" +
               Urn("g") + R"(","date_published":"2026-01-01\ud800\u00"}]})",
           std::string("[1,2]"),
           std::string("{\"items\":7}"),
           "<feed><entry><id>" + Urn("g") + "</id><updated>2026-01-01</updated>",
           "<entry><id>" + Urn("g") + "</id></entry><updated>2026-01-01</updated>",
           std::string("<entry><id>urn:uuid:a</id><updated>2026-01-01</updated></entry>"),
           "<entry><id> " + Urn("g") + "</id><updated>2026-01-01</updated></entry>",
       }) {
    SCOPED_TRACE(broken);
    FeedDays none;
    AddDaysOfJsonFeed(Reading(broken), none);
    AddDaysOfAtomFeed(Reading(broken), none);
    EXPECT_EQ(none, FeedDays{});
  }
  FeedDays deep;
  AddDaysOfJsonFeed(Reading(std::string(100000, '[')),
                    deep);  // judged without running out of stack
  EXPECT_EQ(deep, FeedDays{});
}

// A feed that cannot be read to its end tells nothing, not the part read before.
TEST(FeedDays, AFeedThatFailsToBeReadTellsNothing) {
  const std::string atom = "<entry><id>" + Urn("a") + "</id><updated>2026-01-01</updated></entry>";
  const std::string json =
      R"({"items":[{"id":")" + Urn("a") + R"(","date_published":"2026-01-01"}]})";
  for (const auto& [feed, add] :
       {std::pair(atom, &AddDaysOfAtomFeed), std::pair(json, &AddDaysOfJsonFeed)}) {
    const FeedReader whole = Reading(feed, feed.size());
    bool read = false;
    FeedDays days;
    EXPECT_THROW(add(
                     [&](char* buffer, size_t size) -> size_t {
                       if (read) throw std::runtime_error("input/output error");
                       read = true;
                       return whole(buffer, size);
                     },
                     days),
                 std::runtime_error);
    EXPECT_EQ(days, FeedDays{});
  }
}

// Whoever may write the feed being replaced chooses what it holds: entries without the elements
// looked for cost their own length, never the rest of the feed (a megabyte of them once took
// minutes, and the run its claim of the working directory with it); and no more ids are kept
// than a bulletin could show, the first ones.
TEST(FeedDays, AFeedCostsItsLengthAndNoMoreThanTheMostDays) {
  std::string feed;
  while (feed.size() < 1024 * 1024) feed += "<entry></entry>";
  feed += "<entry><id>" + Urn("a") + "</id><updated>2026-06-01T00:00:00Z</updated></entry>";
  const auto start = std::chrono::steady_clock::now();
  FeedDays days;
  AddDaysOfAtomFeed(Reading(feed, 64 * 1024), days);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(days, (FeedDays{{IdOf("a"), CalendarDate{2026, 6, 1}}}));

  std::string atom, json = R"({"items":[)";
  for (size_t i = 0; i < kMostFeedDays + 10; ++i) {
    const std::string id = Urn(std::to_string(i));
    atom += "<entry><id>" + id + "</id><updated>2026-01-01</updated></entry>";
    json += R"({"id":")" + id + R"(","date_published":"2026-01-01"},)";
  }
  // An earlier day for a kept id still counts.
  atom += "<entry><id>" + Urn("0") + "</id><updated>2025-01-01</updated></entry>";
  json += R"({"id":")" + Urn("0") + R"(","date_published":"2025-01-01"}]})";
  for (const auto& [feed_text, add] :
       {std::pair(atom, &AddDaysOfAtomFeed), std::pair(json, &AddDaysOfJsonFeed)}) {
    FeedDays many;
    add(Reading(feed_text, 64 * 1024), many);
    EXPECT_EQ(many.size(), kMostFeedDays);
    EXPECT_EQ(many[IdOf("0")], (CalendarDate{2025, 1, 1}));
    EXPECT_EQ(many.count(IdOf(std::to_string(kMostFeedDays - 1))), 1u);
    EXPECT_EQ(many.count(IdOf(std::to_string(kMostFeedDays))), 0u);
  }
}

}  // namespace
}  // namespace bbs
