#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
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
  const std::string known_id = UuidUrn(NameBasedUuid(kNamespace, "Known|May"));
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
  EXPECT_EQ(gathered.entries[2].id, known_id);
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
      sink->Entry(Entry("urn:uuid:a", "A", "", CalendarDate{2026, 6, 1}));
      sink->Entry(Entry("urn:uuid:b", "B", "", CalendarDate{2026, 6, 2}));
    }
    atom_feed.Close();
    json_feed.Close();
  }
  const FeedDays both = {{"urn:uuid:a", CalendarDate{2026, 6, 1}},
                         {"urn:uuid:b", CalendarDate{2026, 6, 2}}};
  FeedDays days;
  AddDaysOfAtomFeed(atom.bytes, days);
  EXPECT_EQ(days, both);
  days.clear();
  AddDaysOfJsonFeed(json.bytes, days);
  EXPECT_EQ(days, both);

  // An id met again keeps its earlier day; escapes, other members and their order are read.
  days.clear();
  AddDaysOfJsonFeed(
      R"({"items":[{"date_published":"2026-01-05T10:00:00+02:00","x":[1,{"y":null}],)"
      R"("id":"urn:uuid:\u0063"},{"id":"urn:uuid:c","date_published":"2026-01-04T00:00:00Z"},)"
      R"({"id":"urn:uuid:d"},{"id":7,"date_published":"2026-01-01T00:00:00Z"}],"title":"T"})",
      days);
  EXPECT_EQ(days, (FeedDays{{"urn:uuid:c", CalendarDate{2026, 1, 4}}}));
  for (const char* broken : {"",
                             "{\"items\":[{\"id\":\"urn:uuid:e\",\"date_published\":"
                             "\"2026-01-01T00:00:00Z\"}",
                             "[1,2]", "{\"items\":7}", "<feed><entry><id>x</id>"}) {
    SCOPED_TRACE(broken);
    FeedDays none;
    AddDaysOfJsonFeed(broken, none);
    AddDaysOfAtomFeed(broken, none);
    EXPECT_EQ(none, FeedDays{});
  }
  FeedDays deep;
  AddDaysOfJsonFeed(std::string(100000, '['), deep);  // judged without running out of stack
  EXPECT_EQ(deep, FeedDays{});
}

// Whoever may write the feed being replaced chooses what it holds: entries without the elements
// looked for cost their own length, never the rest of the feed (a megabyte of them once took
// minutes, and the run its claim of the working directory with it).
TEST(FeedDays, EntriesWithoutTheirElementsCostTheirLengthAlone) {
  std::string feed;
  while (feed.size() < 1024 * 1024) feed += "<entry></entry>";
  feed += "<entry><id>urn:uuid:a</id><updated>2026-06-01T00:00:00Z</updated></entry>";
  const auto start = std::chrono::steady_clock::now();
  FeedDays days;
  AddDaysOfAtomFeed(feed, days);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(days, (FeedDays{{"urn:uuid:a", CalendarDate{2026, 6, 1}}}));
}

}  // namespace
}  // namespace bbs
