#include "generator/reading/tab_expanding_input.h"

#include <algorithm>
#include <cstring>
#include <functional>

namespace bbs {
namespace {

// The column after [text, text + size) modulo the tab stop, column being the one before it.
size_t ColumnAfter(const char* text, size_t size, size_t column) {
  // Lines are short next to a block, so the last line end is looked for from the end.
  const void* lf = memrchr(text, '\n', size);
  const void* cr = memrchr(text, '\r', size);
  const char* last_end = static_cast<const char*>(std::max(lf, cr, std::less<const void*>()));
  if (last_end == nullptr) return (column + size) % kTabStop;
  return static_cast<size_t>(text + size - last_end - 1) % kTabStop;
}

}  // namespace

size_t TabExpandingInput::Read(char* buffer, size_t size) {
  if (heldPos_ == heldLength_ && blanksOwed_ == 0) {
    const size_t n = file_->Read(buffer, size);
    const char* tab = static_cast<const char*>(std::memchr(buffer, '\t', n));
    if (tab == nullptr) {
      column_ = ColumnAfter(buffer, n, column_);
      return n;
    }
    // The text from the tab on is held back and expanded into the room after the text before it.
    const size_t head = static_cast<size_t>(tab - buffer);
    column_ = ColumnAfter(buffer, head, column_);
    if (heldCapacity_ < n - head) {
      heldCapacity_ = std::max(size, n - head);
      held_ = std::make_unique<char[]>(heldCapacity_);
    }
    std::memcpy(held_.get(), tab, n - head);
    heldPos_ = 0;
    heldLength_ = n - head;
    return head + Expand(buffer + head, size - head);
  }
  return Expand(buffer, size);
}

size_t TabExpandingInput::Expand(char* buffer, size_t size) {
  size_t out = 0;
  while (out < size) {
    if (blanksOwed_ != 0) {
      const size_t blanks = std::min(blanksOwed_, size - out);
      std::memset(buffer + out, ' ', blanks);
      out += blanks;
      blanksOwed_ -= blanks;
      column_ = (column_ + blanks) % kTabStop;
      continue;
    }
    if (heldPos_ == heldLength_) break;
    const char* text = held_.get() + heldPos_;
    if (*text == '\t') {
      blanksOwed_ = kTabStop - column_;
      ++heldPos_;
      continue;
    }
    const size_t left = heldLength_ - heldPos_;
    const char* tab = static_cast<const char*>(std::memchr(text, '\t', left));
    const size_t run =
        std::min(tab == nullptr ? left : static_cast<size_t>(tab - text), size - out);
    std::memcpy(buffer + out, text, run);
    column_ = ColumnAfter(text, run, column_);
    out += run;
    heldPos_ += run;
  }
  return out;
}

}  // namespace bbs
