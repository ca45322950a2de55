// Tabs of the news text turned into blanks, before any other rule of the reader sees the text.
//
// A tab becomes the blanks up to the next tab stop, one every 8 columns, each character of its
// line before it taking one column (caret codes and control bytes too, and the blanks of an
// earlier tab). Lines end at a CR or an LF. A text without tabs passes through untouched.
#ifndef GENERATOR_READING_TAB_EXPANDING_INPUT_H_
#define GENERATOR_READING_TAB_EXPANDING_INPUT_H_

#include <cstddef>
#include <memory>

#include "host/files/file_system.h"

namespace bbs {

constexpr size_t kTabStop = 8;

class TabExpandingInput : public InputFile {
 public:
  explicit TabExpandingInput(std::unique_ptr<InputFile> file) : file_(std::move(file)) {}

  size_t Read(char* buffer, size_t size) override;

 private:
  // Writes what is held back, blanks of a tab first, into buffer; returns the bytes written.
  size_t Expand(char* buffer, size_t size);

  std::unique_ptr<InputFile> file_;
  // The text after a tab that did not fit into the buffer of the reader, once a block met one.
  std::unique_ptr<char[]> held_;
  size_t heldCapacity_ = 0;
  size_t heldPos_ = 0;
  size_t heldLength_ = 0;
  size_t blanksOwed_ = 0;  // of a tab cut off by the end of the buffer
  size_t column_ = 0;      // after the text handed out so far, modulo the tab stop
};

}  // namespace bbs

#endif  // GENERATOR_READING_TAB_EXPANDING_INPUT_H_
