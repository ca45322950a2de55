// The feed being replaced from any bytes, read for its days as an Atom feed and as a JSON Feed.
//
// What must hold for every input: the days are the same whether the file gives its bytes all at
// once or a few at a time (the first byte says how many), no more of them are kept than
// kMostFeedDays, and a JSON Feed whose text is cut short tells nothing (it is no longer whole).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "generator/surfaces/feed_days.h"

namespace bbs {
namespace {

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "old_feed_fuzzer: %s\n", what);
  std::abort();
}

FeedReader Reading(std::string_view feed, size_t step) {
  return [feed, step](char* buffer, size_t size) mutable {
    const size_t got = std::min({step, size, feed.size()});
    std::copy_n(feed.data(), got, buffer);
    feed.remove_prefix(got);
    return got;
  };
}

FeedDays Check(void (*add)(const FeedReader&, FeedDays&), std::string_view feed, size_t step) {
  FeedDays whole, pieces;
  add(Reading(feed, feed.size() + 1), whole);
  add(Reading(feed, step), pieces);
  if (whole != pieces) Fail("the days depend on how the feed is read");
  if (whole.size() > kMostFeedDays) Fail("more days kept than the most");
  return whole;
}

}  // namespace
}  // namespace bbs

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const size_t step = data[0] % 16 + 1;
  const std::string_view feed(reinterpret_cast<const char*>(data + 1), size - 1);
  bbs::Check(&bbs::AddDaysOfAtomFeed, feed, step);
  // A JSON Feed that told days ends with the "}" of its object (and blanks): without it, it is
  // no whole document.
  const size_t end = feed.find_last_not_of(" \t\r\n");
  if (!bbs::Check(&bbs::AddDaysOfJsonFeed, feed, step).empty() && end != feed.npos) {
    bbs::FeedDays cut;
    bbs::AddDaysOfJsonFeed(bbs::Reading(feed.substr(0, end), step), cut);
    if (!cut.empty()) bbs::Fail("a JSON Feed cut short told days");
  }
  return 0;
}
