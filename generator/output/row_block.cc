#include "generator/output/row_block.h"

#include <algorithm>
#include <exception>

namespace bbs {

RowBlock::RowBlock(std::unique_ptr<OutputFile> file)
    : file_(std::move(file)), storage_(new char[kBlockSize]) {
  begin_ = line_ = end_ = storage_.get();
  limit_ = begin_ + kBlockSize;
}

RowBlock::~RowBlock() {
  try {
    HandOver(end_);
  } catch (...) {
  }
}

void RowBlock::HandOver(const char* upto) {
  const std::string_view piece(begin_, static_cast<size_t>(upto - begin_));
  if (piece.empty() || failed_ || !file_) return;
  try {
    file_->Write(piece);
    handedOver_ += piece.size();
  } catch (...) {
    failed_ = true;
    throw;
  }
}

void RowBlock::MakeRoom(size_t needed) {
  HandOver(line_);
  const size_t in_hand = static_cast<size_t>(end_ - line_);
  std::memmove(begin_, line_, in_hand);
  line_ = begin_;
  end_ = begin_ + in_hand;
  if (needed <= Room()) return;
  // A row longer than the whole block (long colour values can make one): the block grows so
  // that the row stays whole.
  const size_t capacity = std::max(2 * static_cast<size_t>(limit_ - begin_), in_hand + needed);
  std::unique_ptr<char[]> larger(new char[capacity]);
  std::memcpy(larger.get(), begin_, in_hand);
  storage_ = std::move(larger);
  begin_ = line_ = storage_.get();
  end_ = begin_ + in_hand;
  limit_ = begin_ + capacity;
}

void RowBlock::Close() {
  if (!file_) return;
  std::exception_ptr failure;
  try {
    HandOver(end_);
  } catch (...) {
    failure = std::current_exception();
  }
  // Nothing more is gathered: the block's room goes back before the run copies the files.
  storage_.reset();
  begin_ = line_ = end_ = limit_ = nullptr;
  try {
    file_->Close();
  } catch (...) {
    if (!failure) failure = std::current_exception();
  }
  if (failure) std::rethrow_exception(failure);
}

}  // namespace bbs
