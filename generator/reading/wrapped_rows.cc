#include "generator/reading/wrapped_rows.h"

#include <algorithm>
#include <cstddef>

#include "common/color_code_table.h"

namespace bbs {

void WrappedRows::Start(std::string_view line, size_t width, const BoardCodes* codes) {
  line_ = line;
  width_ = width;
  pos_ = 0;
  done_ = false;
  carried_ = {};
  // Every "^" takes the character after it, so the codes are found from the start of the line.
  roles_.assign(line.size(), Plain);
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] != '^') continue;
    roles_[i] = CodeStart;
    if (i + 1 < line.size()) roles_[++i] = CodeEnd;
  }
  // The board's codes are found between the caret codes, so none of them holds a caret's byte.
  if (codes == nullptr) return;
  size_t pos = 0;
  for (BoardCode code; codes->Next(line, pos, code);) {
    if (code.colour)
      std::fill_n(roles_.begin() + static_cast<ptrdiff_t>(code.at), code.length, Hidden);
  }
}

std::string_view WrappedRows::Joined(std::string_view piece) {
  if (carried_.empty()) return piece;
  row_.assign(carried_);
  row_.append(piece);
  return row_;
}

bool WrappedRows::Next(std::string_view& row) {
  if (done_) return false;
  const size_t length = line_.size();
  const size_t room = width_ - carried_.size();
  // The first character past the row's room; hidden codes take none of it.
  size_t past = pos_;
  for (size_t columns = 0; past < length && (columns < room || roles_[past] == Hidden); ++past) {
    if (roles_[past] != Hidden) ++columns;
  }
  if (past == length) {
    row = Joined(line_.substr(pos_));
    done_ = true;
    return true;
  }
  // The last word end within the row's room that a blank follows; the blank itself may be the
  // first character past the room, since it is dropped.
  size_t end = 0;
  for (size_t at = past; at > pos_; --at) {
    if (IsBreakBlank(at) && !IsBreakBlank(at - 1)) {
      end = at;
      break;
    }
  }
  if (end == 0) {
    end = past;
    while (roles_[end - 1] == Hidden) --end;  // they colour what follows them
    if (roles_[end - 1] == CodeStart) --end;  // the code goes on in the next row whole
  }
  row = Joined(line_.substr(pos_, end - pos_));
  for (size_t at = end; at-- > pos_;) {
    if (roles_[at] == CodeStart && !TranslateColorCode(line_.substr(at, 2)).empty()) {
      carried_ = line_.substr(at, 2);
      break;
    }
  }
  pos_ = end;
  while (pos_ < length && IsBreakBlank(pos_)) ++pos_;
  if (pos_ == length) done_ = true;
  return true;
}

}  // namespace bbs
