// A large news text for timing the generator: the same bytes for the same size and seed.
//
// The text looks like an operator's news at scale: items with a title and most with a date in one
// of the usual forms, body lines of words with caret colour codes, empty lines, lines running past
// the 70 columns a body line keeps, items ended by either separator, now and then one that runs
// into the limit of 100 body lines. Lines end in CR LF. A national text mixes in words with
// CP437 letters, fractions, box drawing and shades, one word in seven. A wrapped text opens every
// item with "^@WRAP", and a third of its body lines run on for 75 to 400 columns, so that they
// are broken into two to six rows.
#ifndef BENCH_NEWS_TEXT_MAKER_H_
#define BENCH_NEWS_TEXT_MAKER_H_

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace bbs::bench {

enum class NewsTextKind { Plain, National, Wrapped };

namespace detail {

// A small generator of its own, so the text does not depend on the standard library's engines.
class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed * 2 + 1) {}
  uint32_t Next() {
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<uint32_t>(state_ >> 33);
  }
  // 0 to n - 1.
  int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }
  bool Percent(int p) { return Below(100) < p; }

 private:
  uint64_t state_;
};

constexpr std::string_view kWords[] = {
    "the",    "board",   "sysop",  "files", "new",     "area",    "upload", "download",
    "caller", "message", "echo",   "mail",  "night",   "modem",   "line",   "online",
    "week",   "access",  "door",   "game",  "utility", "archive", "ratio",  "time",
    "limit",  "please",  "thanks", "to",    "for",     "and",     "of",     "in",
    "is",     "will",    "be",     "open",  "closed",  "from",    "until",  "every",
    "node",   "baud",    "14400",  "28800", "network", "netmail", "points", "support",
    "a",      "all",     "our",    "your",  "have",    "been",    "added",  "moved",
};
constexpr int kWordCount = sizeof(kWords) / sizeof(kWords[0]);

// In CP437: "café", "Müller", "Größe", "naïve", "½", "Señor", "═══", "░▒▓", "Ärger", "Zürich".
constexpr std::string_view kNationalWords[] = {
    "caf\x82",
    "M\x81ller",
    "Gr\x94\xE1"
    "e",
    "na\x8Bve",
    "\xAB",
    "Se\xA4or",
    "\xCD\xCD\xCD",
    "\xB0\xB1\xB2",
    "\x8Erger",
    "Z\x81rich",
};
constexpr int kNationalWordCount = sizeof(kNationalWords) / sizeof(kNationalWords[0]);

constexpr std::string_view kCodes[] = {"^N", "^G", "^K", "^J", "^L", "^O", "^B", "^i", "^^"};
constexpr int kCodeCount = sizeof(kCodes) / sizeof(kCodes[0]);

constexpr std::string_view kDays[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                      "Friday", "Saturday", "Sunday"};
constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Words up to about length characters, with a caret code before some of them.
inline std::string Words(Random& random, int length, int code_percent, bool national) {
  std::string text;
  while (static_cast<int>(text.size()) < length) {
    if (!text.empty()) text += ' ';
    if (random.Percent(code_percent)) text += kCodes[random.Below(kCodeCount)];
    if (national && random.Percent(15)) {
      text += kNationalWords[random.Below(kNationalWordCount)];
    } else {
      text += kWords[random.Below(kWordCount)];
    }
  }
  return text;
}

inline std::string Date(Random& random) {
  char date[48];
  const int day = 1 + random.Below(28);
  const int month = 1 + random.Below(12);
  const int year = 1990 + random.Below(10);
  switch (random.Below(3)) {
    case 0:
      std::snprintf(date, sizeof date, "%s, %02d.%02d.%d", kDays[random.Below(7)].data(), day,
                    month, year);
      break;
    case 1:
      std::snprintf(date, sizeof date, "%d %s %d", day, kMonths[month - 1].data(), year);
      break;
    default:
      std::snprintf(date, sizeof date, "%02d.%02d.%d", day, month, year);
      break;
  }
  return date;
}

inline std::string BodyLine(Random& random, bool national) {
  const int kind = random.Below(100);
  if (kind < 8) return "";
  if (kind < 13) return Words(random, 75 + random.Below(40), 10, national);  // past 70 columns
  return Words(random, 25 + random.Below(44), kind < 55 ? 15 : 0, national);
}

// A body line of a wrapped item: a third of them longer than a row.
inline std::string WrappedBodyLine(Random& random) {
  const int kind = random.Below(100);
  if (kind < 8) return "";
  if (kind < 41) return Words(random, 75 + random.Below(326), 10, false);
  return Words(random, 25 + random.Below(44), kind < 70 ? 15 : 0, false);
}

}  // namespace detail

// Hands the text to sink in pieces of about a megabyte, until at least size bytes are made.
template <typename Sink>
void MakeNewsText(long long size, uint64_t seed, Sink&& sink,
                  NewsTextKind text_kind = NewsTextKind::Plain) {
  using namespace detail;
  const bool national = text_kind == NewsTextKind::National;
  const bool wrapped = text_kind == NewsTextKind::Wrapped;
  Random random(seed);
  std::string block;
  long long made = 0;
  auto line = [&block](std::string_view text) {
    block += text;
    block += "\r\n";
  };
  for (long long item = 1; made + static_cast<long long>(block.size()) < size; ++item) {
    std::string title = "News ";
    title += std::to_string(item);
    title += ": ";
    title += Words(random, 10 + random.Below(50), 0, national);
    if (random.Percent(80)) {
      title += '|';
      title += Date(random);
    }
    line(title);
    // One item in twenty runs into the line limit; its 101st line becomes the next title line.
    const bool long_item = random.Percent(5);
    const int lines = long_item ? 100 : 3 + random.Below(30);
    // A directive line is no body line: the item keeps its count of lines.
    if (wrapped) line("^@WRAP");
    for (int n = 0; n < lines; ++n) {
      line(wrapped ? WrappedBodyLine(random) : BodyLine(random, national));
    }
    if (!long_item) line(random.Percent(50) ? "/***/" : "\\***\\");
    if (block.size() > (1 << 20)) {
      made += static_cast<long long>(block.size());
      sink(std::string_view(block));
      block.clear();
    }
  }
  sink(std::string_view(block));
}

}  // namespace bbs::bench

#endif  // BENCH_NEWS_TEXT_MAKER_H_
