// A bulletin file's rows, gathered in one large block and handed to the file whole.
//
// A layout builds each row in place, piece by piece, so a row needs no string of its own. The
// block goes to the file when the next piece does not fit (only the finished lines; the line in
// hand moves to the front, so it stays whole), at Close, and at destruction, so that the file
// always holds a beginning of the rows, whatever becomes of it then. The block is a little larger
// than the host file's own, which therefore writes it straight out without copying it again; a
// block of that size stays in the processor's cache from its filling to its writing (a larger
// one is slower to write, and stays resident for nothing).
#ifndef GENERATOR_OUTPUT_ROW_BLOCK_H_
#define GENERATOR_OUTPUT_ROW_BLOCK_H_

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

#include "generator/output/placed_line.h"
#include "host/files/file_system.h"

namespace bbs {

class RowBlock {
 public:
  static constexpr size_t kBlockSize = 320 * 1024;

  explicit RowBlock(std::unique_ptr<OutputFile> file);
  // Hands over what is gathered, ignoring a failure: nobody is left to hear of it.
  ~RowBlock();
  RowBlock(const RowBlock&) = delete;
  RowBlock& operator=(const RowBlock&) = delete;

  void Append(std::string_view bytes) {
    if (bytes.size() > Room()) MakeRoom(bytes.size());
    if (bytes.empty()) return;  // an empty piece may have no bytes to point at
    std::memcpy(end_, bytes.data(), bytes.size());
    end_ += bytes.size();
  }
  // A placed line: its blanks, its text, its blanks.
  void Append(const PlacedLine& line) {
    AppendSpaces(line.left);
    Append(line.text);
    AppendSpaces(line.right);
  }
  void AppendSpaces(size_t count) {
    if (count > Room()) MakeRoom(count);
    std::memset(end_, ' ', count);
    end_ += count;
  }
  // Room for size more bytes in the line in hand and its CR LF: where to write them.
  // EndLineAt takes what was written there, up to the end given, as the rest of the line and
  // ends it; it gives the line as EndLine does.
  char* Reserve(size_t size) {
    if (size + 2 > Room()) MakeRoom(size + 2);
    return end_;
  }
  std::string_view EndLineAt(char* end) {
    const std::string_view line(line_, static_cast<size_t>(end - line_));
    end[0] = '\r';
    end[1] = '\n';
    end_ = line_ = end + 2;
    ++lines_;
    return line;
  }

  // Ends the line in hand with CR LF. Gives the line without its CR LF, valid until the next
  // piece is appended.
  std::string_view EndLine() {
    if (Room() < 2) MakeRoom(2);
    const std::string_view line(line_, static_cast<size_t>(end_ - line_));
    end_[0] = '\r';
    end_[1] = '\n';
    end_ += 2;
    line_ = end_;
    ++lines_;
    return line;
  }

  // What the file holds so far, handed over or not: its bytes and its lines ended by CR LF.
  uint64_t Size() const { return handedOver_ + static_cast<uint64_t>(end_ - begin_); }
  uint64_t Lines() const { return lines_; }

  // Bytes of the file from offset on that say only when it was made (OutputFile::MarkStamp).
  void MarkStamp(uint64_t offset, size_t size) {
    if (file_) file_->MarkStamp(offset, size);
  }

  // Hands over everything and closes the file; raises RunError on failure, the file closed all
  // the same.
  void Close();

 private:
  size_t Room() const { return static_cast<size_t>(limit_ - end_); }
  // Hands the finished lines to the file and makes room for needed more bytes.
  void MakeRoom(size_t needed);
  // Hands [begin_, upto) to the file. After a failure the file gets nothing more, so that it
  // holds a beginning of the bulletin and no later piece without the one before.
  void HandOver(const char* upto);

  std::unique_ptr<OutputFile> file_;
  std::unique_ptr<char[]> storage_;
  char* begin_;
  char* line_;  // where the line in hand begins
  char* end_;
  char* limit_;
  bool failed_ = false;
  uint64_t handedOver_ = 0;
  uint64_t lines_ = 0;
};

}  // namespace bbs

#endif  // GENERATOR_OUTPUT_ROW_BLOCK_H_
