#include "generator/reading/wrapped_rows.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "common/color_code_table.h"

namespace bbs {
namespace {

// The bits of a word for the bytes from first to last (both in the word's 64, base its first).
uint64_t BitsBetween(size_t base, size_t first, size_t last) {
  const size_t low = first > base ? first - base : 0;
  const size_t high = last - base;
  const uint64_t up_to_high = high == 63 ? ~uint64_t{0} : (uint64_t{1} << (high + 1)) - 1;
  return up_to_high & ~((uint64_t{1} << low) - 1);
}

}  // namespace

void WrappedRows::Start(std::string_view line, size_t width, const BoardCodes* codes) {
  line_ = line;
  width_ = width;
  pos_ = 0;
  done_ = false;
  carried_ = {};
  // Every "^" takes the character after it, so the codes are found from the start of the line.
  starts_.Mark(line, '^');
  starts_.KeepCodeStarts();
  blanks_.Mark(line, ' ');
  // The board's codes are found between the caret codes, so none of them holds a caret's byte.
  // A line without a colour code of the board's is wrapped as any other; in one that holds
  // some, each row's codes are found again from its start (MarkRowCodes).
  hiding_ = false;
  codes_ = codes;
  if (codes == nullptr) return;
  size_t pos = 0;
  for (BoardCode code; codes->Next(line, pos, code);) {
    if (!code.colour) continue;
    hidden_.assign(starts_.wordCount(), 0);
    hiding_ = true;
    return;
  }
}

void WrappedRows::MarkHidden(size_t from, size_t to, bool hidden) {
  for (size_t at = from; at < to; ++at) {
    const uint64_t bit = uint64_t{1} << (at % 64);
    hidden_[at / 64] = hidden ? hidden_[at / 64] | bit : hidden_[at / 64] & ~bit;
  }
}

size_t WrappedRows::MarkRowCodes(size_t room) {
  // The layout finds the codes of a row from the row's start, and so does the board: a row that
  // starts inside what the line's first reading took for one code may read otherwise from
  // there. They are found from the start, over enough of the line that every code a row's room
  // reaches into lies in it whole.
  const size_t length = line_.size();
  for (size_t reach = room + 2 * kLongestBoardCode;; reach *= 2) {
    const size_t end = std::min(length, pos_ + reach);
    const std::string_view view = line_.substr(pos_, end - pos_);
    MarkHidden(pos_, end, false);
    size_t scan = 0;
    for (BoardCode code; codes_->Next(view, scan, code);) {
      if (code.colour) MarkHidden(pos_ + code.at, pos_ + code.at + code.length, true);
    }
    size_t past = pos_;
    for (size_t columns = 0; past < end && (columns < room || HiddenAt(past)); ++past) {
      if (!HiddenAt(past)) ++columns;
    }
    if (end == length || past + kLongestBoardCode < end) return past;
  }
}

std::string_view WrappedRows::Joined(std::string_view piece) {
  if (carried_.empty()) return piece;
  row_.assign(carried_);
  row_.append(piece);
  return row_;
}

void WrappedRows::MarkRowStarts(size_t piece) {
  const size_t carried = carried_.size();
  const size_t size = carried + piece;
  rowStartsKnown_ = size <= kShortMarked;
  if (!rowStartsKnown_) return;
  // A row starts where no code of the line goes on, so the line's code starts from there on are
  // the row's; a carried code ("^" and its character) begins one of its own before them.
  const uint64_t first = starts_.wordFrom(pos_);
  const uint64_t second = starts_.wordFrom(pos_ + 64);
  if (carried == 0) {
    rowStarts_.words[0] = first;
    rowStarts_.words[1] = second;
  } else {
    rowStarts_.words[0] = (first << carried) | 1;
    rowStarts_.words[1] = (second << carried) | (first >> (64 - carried));
  }
  rowStarts_.CutTo(size);
}

size_t WrappedRows::PastRoom(size_t room) {
  // Hidden codes take none of the room, and those right after it are still in the row.
  if (!hiding_) return std::min(line_.size(), pos_ + room);
  return MarkRowCodes(room);
}

size_t WrappedRows::LastBreak(size_t past) const {
  // A break blank at is a word end when the byte before it is none: a run of them starts there.
  for (size_t w = past / 64 + 1; w-- > 0;) {
    const size_t base = w * 64;
    if (base + 63 <= pos_) break;
    const uint64_t blanks = BreakBlanks(w);
    const uint64_t after_blank = (blanks << 1) | (w > 0 ? BreakBlanks(w - 1) >> 63 : 0);
    const uint64_t ends =
        blanks & ~after_blank & BitsBetween(base, pos_ + 1, std::min(past, base + 63));
    if (ends != 0) return base + 63 - static_cast<size_t>(std::countl_zero(ends));
  }
  return 0;
}

std::string_view WrappedRows::LastColourCode(size_t end) const {
  if (end <= pos_) return {};
  for (size_t w = (end - 1) / 64 + 1; w-- > pos_ / 64;) {
    const size_t base = w * 64;
    uint64_t codes =
        starts_.word(w) & ~HiddenWord(w) & BitsBetween(base, pos_, std::min(end - 1, base + 63));
    for (; codes != 0; codes &= ~(uint64_t{1} << (63 - std::countl_zero(codes)))) {
      const size_t at = base + 63 - static_cast<size_t>(std::countl_zero(codes));
      const std::string_view code = line_.substr(at, 2);
      if (!TranslateColorCode(code).empty()) return code;
    }
  }
  return {};
}

bool WrappedRows::Next(std::string_view& row) {
  if (done_) return false;
  const size_t length = line_.size();
  const size_t past = PastRoom(width_ - carried_.size());
  if (past == length) {
    MarkRowStarts(length - pos_);
    row = Joined(line_.substr(pos_));
    done_ = true;
    return true;
  }
  // The last word end within the row's room that a blank follows; the blank itself may be the
  // first character past the room, since it is dropped.
  size_t end = LastBreak(past);
  if (end == 0) {
    end = past;
    while (HiddenAt(end - 1)) --end;  // they colour what follows them
    if (CodeStartAt(end - 1)) --end;  // the code goes on in the next row whole
  }
  MarkRowStarts(end - pos_);
  row = Joined(line_.substr(pos_, end - pos_));
  if (const std::string_view code = LastColourCode(end); !code.empty()) carried_ = code;
  pos_ = end;
  while (pos_ < length && IsBreakBlank(pos_)) ++pos_;
  if (pos_ == length) done_ = true;
  return true;
}

}  // namespace bbs
