#include "generator/reading/item_body.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "generator/reading/field_width.h"
#include "generator/reading/news_directives.h"
#include "generator/reading/shown_items.h"

namespace bbs {

ItemBody::ItemBody(NewsTextReader& reader)
    : reader_(reader), kept_(new char[kMaxItemLines * kWrappedLineKeep]) {
  reader_.SetTextKeeper(this);
}

ItemBody::~ItemBody() { reader_.SetTextKeeper(nullptr); }

void ItemBody::KeepReadText() {
  for (; firstInReader_ < held_; ++firstInReader_) {
    HeldLine& held = lines_[firstInReader_];
    char* copy = kept_.get() + keptSize_;
    if (held.length != 0) std::memcpy(copy, held.where, held.length);
    keptSize_ += held.length;
    held.where = copy;
  }
}

ItemEnd ItemBody::Read() {
  held_ = 0;
  firstInReader_ = 0;
  keptSize_ = 0;
  shown_ = true;
  from_.reset();
  left_ = false;
  wrap_ = false;
  // Directive lines are no body lines: only shown lines count to the limit.
  for (size_t shown_lines = 0; shown_lines < kMaxItemLines;) {
    if (reader_.AtEnd()) return ItemEnd::EndOfFile;
    // Kept long enough for a wrapped line, and for a directive to be judged whole; a line
    // that is not wrapped is cut to its 70 characters when it is held.
    const BodyLine& line = reader_.ReadBodyLine(kWrappedLineKeep);
    if (line.separator) return ItemEnd::Separator;
    if (IsDirectiveLine(line.text)) {
      TakeDirective(line);
      continue;
    }
    ++shown_lines;
    // Nothing brings a left-out item back.
    if (!shown_) continue;
    // A line that is not wrapped is held a little beyond its 70 columns: what a warning shows
    // of it when a layout cuts it. The board's colour codes take no column.
    constexpr size_t kHeldBeyond = kBodyLineWidth + kCutShown;
    const BoardCodes& codes = reader_.boardCodes();
    const size_t length = wrap_ ? line.text.size() : codes.FitColumns(line.text, kHeldBeyond);
    const size_t text_length =
        wrap_ ? length : codes.FitColumns(line.text.substr(0, length), kBodyLineWidth);
    lines_[held_++] = HeldLine{line.text.data(),
                               length,
                               line.lineNumber,
                               left_,
                               wrap_,
                               wrap_ && line.cut,
                               text_length,
                               line.cut || length < line.text.size()};
  }
  return ItemEnd::LineLimit;
}

void ItemBody::TakeDirective(const BodyLine& line) {
  const std::optional<Directive> directive = ReadDirective(line, reader_.warnings());
  const CalendarDate today = reader_.runDate();
  if (!directive) return;
  switch (directive->word) {
    case DirectiveWord::From:
      if (today < directive->date) shown_ = false;
      if (!from_ || *from_ < directive->date) from_ = directive->date;
      break;
    case DirectiveWord::Until:
      if (today > directive->date) shown_ = false;
      break;
    case DirectiveWord::Left:
      left_ = true;
      break;
    case DirectiveWord::Center:
      left_ = false;
      break;
    case DirectiveWord::Wrap:
      wrap_ = true;
      break;
    case DirectiveWord::NoWrap:
      wrap_ = false;
      break;
  }
}

void ItemBody::TellBoardCodes(std::string_view text, NewsLineNumber line) const {
  const BoardCodes& codes = reader_.boardCodes();
  size_t pos = 0;
  for (BoardCode code; codes.Next(text, pos, code);) {
    if (code.colour) continue;
    NewsWarnings& warnings = reader_.warnings();
    if (!warnings.NextIsTold()) {
      warnings.Untold();
      continue;
    }
    warnings.AtColumn(line, static_cast<int64_t>(code.at) + 1,
                      BoardCodeWarning(codes.dialect(), text.substr(code.at, code.length)));
  }
}

void ItemBody::WriteRows(LayoutSteps& steps) {
  ShownItemListener* listener = reader_.itemListener();
  const BoardCodes& board_codes = reader_.boardCodes();
  const BoardCodes* codes = board_codes.none() ? nullptr : &board_codes;
  for (size_t i = 0; i < held_; ++i) {
    const HeldLine& held = lines_[i];
    if (held.cut) {
      reader_.warnings().AtLine(
          held.lineNumber,
          "wrapped line cut after " + std::to_string(kWrappedLineKeep) + " characters");
    }
    const std::string_view text(held.where, held.textLength);
    if (listener != nullptr) listener->BodyLine(text, held.wrap);
    // What the bulletin carries of the line as typed: the board acts on its codes.
    if (codes != nullptr) TellBoardCodes(text, held.lineNumber);
    if (!held.wrap || board_codes.FitColumns(text, kFieldWidth) == text.size()) {
      const std::string_view beyond(held.where + held.textLength, held.length - held.textLength);
      steps.BodyLine(ShownLine{text, held.left, held.lineNumber, false, beyond,
                               !held.wrap && held.longer, codes});
      continue;
    }
    wrapped_.Start(text, kFieldWidth, codes);
    for (std::string_view row; wrapped_.Next(row);) {
      steps.BodyLine(ShownLine{
          row, held.left, held.lineNumber, true, {}, false, codes, wrapped_.rowCodeStarts()});
    }
  }
  // Written: nothing is left to keep when the reader reads on.
  held_ = 0;
}

}  // namespace bbs
