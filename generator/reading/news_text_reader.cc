#include "generator/reading/news_text_reader.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "generator/reading/tab_expanding_input.h"
#include "generator/reading/title_warnings.h"
#include "generator/reading/vector_scanning.h"
#include "host/run_error.h"

namespace bbs {
namespace {

constexpr std::string_view kSeparatorBackslash = "\\***\\";
constexpr std::string_view kSeparatorSlash = "/***/";

// The bytes at which the scan of a line stops: its ends and the end of the text, and for a title
// line also the "|" that splits it.
struct StopBytes {
  bool lineEnd[256] = {};
  bool titleStop[256] = {};
  constexpr StopBytes() {
    for (char c : {'\r', '\n', kEndOfText}) {
      lineEnd[static_cast<unsigned char>(c)] = true;
      titleStop[static_cast<unsigned char>(c)] = true;
    }
    titleStop[static_cast<unsigned char>('|')] = true;
  }
};
constexpr StopBytes kStops;

constexpr uint64_t kEveryByte = 0x0101010101010101ULL;
constexpr uint64_t kHighBits = 0x8080808080808080ULL;

// The high bit of each byte of word below 0x20, or equal to "|" when splitting: every line end
// and the end of the text are control bytes, so a word without such a byte holds no stop.
// Borrows can mark a byte after a true one, never one before it, so on a little-endian machine
// the lowest marked byte is the first true one.
uint64_t MarkControlBytes(uint64_t word, bool splitting) {
  uint64_t marks = (word - kEveryByte * 0x20) & ~word & kHighBits;
  if (splitting) {
    const uint64_t bars = word ^ (kEveryByte * '|');
    marks |= (bars - kEveryByte) & ~bars & kHighBits;
  }
  return marks;
}

// The first byte of [p, end) that stops the scan, or end. Lines are long and stops rare, so
// the text is looked at sixteen bytes at a time where SSE2 tests them all at once (the vector
// scanners), then eight at a time; the first candidate is found without a test per byte (a
// control byte that is no stop, such as a tab, sends the scan on after it).
const char* FindStop(const char* p, const char* end, const bool* stops, bool splitting) {
#if BBS_SSE2_SCANNERS
  // Every stop but "|" is a control byte: a byte below 0x20 is one that the unsigned minimum
  // with 0x1F leaves as it is. A control byte that is no stop sends the scan on after it.
  const __m128i highest_control = _mm_set1_epi8(0x1F);
  const __m128i bar = _mm_set1_epi8('|');
  while (VectorScanners::on() && end - p >= 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    __m128i hits = _mm_cmpeq_epi8(_mm_min_epu8(bytes, highest_control), bytes);
    if (splitting) hits = _mm_or_si128(hits, _mm_cmpeq_epi8(bytes, bar));
    unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
    for (; mask != 0; mask &= mask - 1) {
      const char* candidate = p + std::countr_zero(mask);
      if (stops[static_cast<unsigned char>(*candidate)]) return candidate;
    }
    p += 16;
  }
#endif
  constexpr bool kLittleEndian = std::endian::native == std::endian::little;
  while (end - p >= 8) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    const uint64_t marks = MarkControlBytes(word, splitting);
    if (marks != 0) {
      // On a big-endian machine the word is looked at from its first byte.
      const char* q = kLittleEndian ? p + std::countr_zero(marks) / 8 : p;
      for (; q != p + 8; ++q) {
        if (stops[static_cast<unsigned char>(*q)]) return q;
      }
    }
    p += 8;
  }
  while (p != end && !stops[static_cast<unsigned char>(*p)]) ++p;
  return p;
}

// The first line end or end of the text in [p, end), or end: FindStop of a body line. Only those
// three bytes are looked for, so the first byte marked is the stop, and a body line of a news
// text, some fifty bytes, takes two rounds of thirty-two.
const char* FindLineEnd(const char* p, const char* end) {
#if BBS_SSE2_SCANNERS
  if (VectorScanners::on()) {
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i eot = _mm_set1_epi8(kEndOfText);
    const auto stops_of = [&](const char* at) {
      const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
      const __m128i hits =
          _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)),
                       _mm_cmpeq_epi8(bytes, eot));
      return static_cast<unsigned>(_mm_movemask_epi8(hits));
    };
    for (; end - p >= 32; p += 32) {
      const unsigned mask = stops_of(p) | stops_of(p + 16) << 16;
      if (mask != 0) return p + std::countr_zero(mask);
    }
    if (end - p >= 16) {
      if (const unsigned mask = stops_of(p)) return p + std::countr_zero(mask);
      p += 16;
    }
  }
#endif
  return FindStop(p, end, kStops.lineEnd, false);
}

// Appends what is left of a keep limit from [begin, end) to out; true when some did not fit.
bool AppendKept(std::string& out, size_t keep, const char* begin, const char* end) {
  const size_t length = static_cast<size_t>(end - begin);
  const size_t room = out.size() < keep ? keep - out.size() : 0;
  out.append(begin, length < room ? length : room);
  return length > room;
}

}  // namespace

NewsTextReader::NewsTextReader(std::unique_ptr<InputFile> file)
    : file_(std::make_unique<TabExpandingInput>(std::move(file))),
      buffer_(new char[kBufferSize]),
      titleCodes_{&CaretColorCodes()} {}

bool NewsTextReader::Fill() {
  if (pos_ < length_) return true;
  if (ended_) return false;
  if (keeper_ != nullptr) keeper_->KeepReadText();
  length_ = file_->Read(buffer_.get(), kBufferSize);
  pos_ = 0;
  if (length_ == 0) ended_ = true;
  return length_ != 0;
}

bool NewsTextReader::AtEndOfBlock() {
  if (!Fill()) return true;
  if (buffer_[pos_] == kEndOfText) {
    // Nothing after the byte is ever read.
    ended_ = true;
    length_ = pos_;
    return true;
  }
  return false;
}

bool NewsTextReader::ReadLine(std::string& first, size_t first_keep, std::string* second,
                              size_t second_keep, bool* second_skipped) {
  bool skipped = false;
  bool skipped_second = false;
  const auto done = [&] {
    if (second_skipped != nullptr) *second_skipped = skipped_second;
    return skipped;
  };
  // Until the split character is met, characters go to first; after it, to second.
  std::string* target = &first;
  size_t keep = first_keep;
  bool splitting = second != nullptr;
  while (Fill()) {
    const char* begin = buffer_.get() + pos_;
    const char* end = buffer_.get() + length_;
    const char* p = FindStop(begin, end, splitting ? kStops.titleStop : kStops.lineEnd, splitting);
    if (AppendKept(*target, keep, begin, p)) (target == &first ? skipped : skipped_second) = true;
    pos_ += static_cast<size_t>(p - begin);
    if (p == end) continue;  // the line goes on in the next block

    char c = *p;
    if (c == '|') {
      // Only the first "|" splits: the date takes the rest, further ones included.
      ++pos_;
      target = second;
      keep = second_keep;
      splitting = false;
      continue;
    }
    if (c == kEndOfText) {
      AtEnd();
      return done();
    }
    ++pos_;
    if (c == '\r' && Fill() && buffer_[pos_] == '\n') ++pos_;
    return done();
  }
  return done();
}

const TitleLine& NewsTextReader::ReadTitleLine() {
  if (AtEnd()) throw RunError(ErrorCode::InputPastEnd);
  title_.title.clear();
  title_.date.clear();
  title_.lineNumber = ++linesRead_;
  title_.titleLonger =
      ReadLine(title_.title, kTitleKeep, &title_.date, kDateKeep, &title_.dateLonger);
  WarnOfTitleLine(title_, titleCodes_, *warnings_);
  return title_;
}

const BodyLine& NewsTextReader::ReadBodyLine(size_t keep) {
  if (AtEnd()) throw RunError(ErrorCode::InputPastEnd);
  // A separator must stay recognisable.
  if (keep < kSeparatorSlash.size()) keep = kSeparatorSlash.size();
  BodyLine& line = body_;
  line.lineNumber = ++linesRead_;
  const char* begin = buffer_.get() + pos_;
  const char* end = buffer_.get() + length_;
  const char* stop = FindLineEnd(begin, end);
  // Mostly the line and its end lie in the block, and the text is kept where it lies. A line
  // that runs on into the next block, or a CR that may have its LF there, goes the long way.
  if (stop != end && stop + 1 != end) {
    const size_t length = static_cast<size_t>(stop - begin);
    line.text = std::string_view(begin, length < keep ? length : keep);
    line.cut = length > keep;
    pos_ += length;
    if (*stop == kEndOfText) {
      AtEnd();
    } else {
      ++pos_;
      if (*stop == '\r' && stop[1] == '\n') ++pos_;
    }
  } else {
    if (keeper_ != nullptr) keeper_->KeepReadText();
    straddling_.clear();  // keeps its room for the next such line
    line.cut = ReadLine(straddling_, keep, nullptr, 0);
    line.text = straddling_;
  }
  // A separator is five characters, inside the kept part, so the kept text tells it.
  line.separator = !line.cut && (line.text == kSeparatorBackslash || line.text == kSeparatorSlash);
  if (line.separator) line.text = {};
  return line;
}

}  // namespace bbs
