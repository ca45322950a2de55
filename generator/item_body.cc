#include "generator/item_body.h"

#include <optional>
#include <string>

#include "generator/layout_pieces.h"
#include "generator/news_directives.h"

namespace bbs {

ItemBody::ItemBody() {
  text_.reserve(kMaxItemLines * kBodyLineWidth);
  lines_.reserve(kMaxItemLines);
}

ItemEnd ItemBody::Read(NewsTextReader& reader) {
  text_.clear();
  lines_.clear();
  shown_ = true;
  left_ = false;
  wrap_ = false;
  // Directive lines are no body lines: only shown lines count to the limit.
  for (int shown_lines = 0; shown_lines < kMaxItemLines;) {
    if (reader.AtEnd()) return ItemEnd::EndOfFile;
    // Kept long enough for a wrapped line, and for a directive to be judged whole; a line
    // that is not wrapped is cut to its 70 characters when it is held.
    const BodyLine& line = reader.ReadBodyLine(kWrappedLineKeep);
    if (line.separator) return ItemEnd::Separator;
    if (IsDirectiveLine(line.text)) {
      TakeDirective(line, reader);
    } else {
      Hold(line);
      ++shown_lines;
    }
  }
  return ItemEnd::LineLimit;
}

void ItemBody::TakeDirective(const BodyLine& line, NewsTextReader& reader) {
  const std::optional<Directive> directive = ReadDirective(line, reader.warnings());
  if (!directive) return;
  switch (directive->word) {
    case DirectiveWord::From:
      if (reader.runDate() < directive->date) shown_ = false;
      break;
    case DirectiveWord::Until:
      if (reader.runDate() > directive->date) shown_ = false;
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

void ItemBody::Hold(const BodyLine& line) {
  // Nothing brings a left-out item back.
  if (!shown_) return;
  const std::string_view text = wrap_ ? line.text : CutTo(line.text, kBodyLineWidth);
  lines_.push_back(HeldLine{text_.size(), text.size(), line.lineNumber, left_, wrap_,
                            wrap_ && line.cut});
  text_.append(text);
}

void ItemBody::WriteRows(NewsTextReader& reader, LayoutSteps& steps) {
  for (const HeldLine& held : lines_) {
    if (held.cut) {
      reader.warnings().AtLine(held.lineNumber, "wrapped line cut after " +
                                                    std::to_string(kWrappedLineKeep) +
                                                    " characters");
    }
    const std::string_view text(text_.data() + held.offset, held.length);
    if (!held.wrap || text.size() <= kFieldWidth) {
      steps.BodyLine(ShownLine{text, held.left, held.lineNumber, false});
      continue;
    }
    wrapped_.Start(text, kFieldWidth);
    for (std::string_view row; wrapped_.Next(row);) {
      steps.BodyLine(ShownLine{row, held.left, held.lineNumber, true});
    }
  }
}

}  // namespace bbs
