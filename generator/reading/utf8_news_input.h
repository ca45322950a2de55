// A UTF-8 news text as the reader gets it: decoded into CP437 while it is read (news_utf8.h),
// what it cannot show as written told to the warnings (decoding_warnings.h).
//
// A byte 0x1A ends the text as the end of the file does: nothing after it is read or decoded,
// so nothing there draws a warning.
#ifndef GENERATOR_READING_UTF8_NEWS_INPUT_H_
#define GENERATOR_READING_UTF8_NEWS_INPUT_H_

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "generator/reading/decoding_warnings.h"
#include "generator/reading/news_warnings.h"
#include "host/files/file_system.h"

namespace bbs {

class Utf8NewsInput : public InputFile {
 public:
  // source gives the text past its byte-order mark; warnings, when given, must outlive the
  // input. ahead: source is a file whose reads never wait on anyone (a regular file), so it is
  // read and decoded a read ahead on a helper thread (see below).
  Utf8NewsInput(std::unique_ptr<InputFile> source, NewsWarnings* warnings, bool ahead = false);
  // Stops the helper, which has never more than the read in hand to finish.
  ~Utf8NewsInput() override;
  Utf8NewsInput(const Utf8NewsInput&) = delete;
  Utf8NewsInput& operator=(const Utf8NewsInput&) = delete;

  // Reads ask for at least 4 bytes, room for any one character.
  size_t Read(char* buffer, size_t size) override;

 private:
  // Decoding a UTF-8 text costs about as much as making the bulletin from it. Ahead, a helper
  // thread reads and decodes the next read while the reader takes this one; the reads it makes
  // are those the reader would make, for the size of the reader's first read (a reader asks for
  // the same size every time), and what the decoding finds is told to the warnings only when the
  // reader takes that read, with the places the helper found for it (FindingPlaces): the warnings
  // come in the order and at the moments they come without the helper, among the reader's own. A
  // failure of the source is raised by the read it fell in.
  struct Finding {
    char32_t codePoint;
    bool stray;
    bool defined;
    bool placed;  // the line and column are known: a warning may name them
    int64_t line;
    int64_t column;
  };
  // One read, decoded ahead, and what its decoding found.
  struct Decoded {
    std::unique_ptr<char[]> text;
    size_t length = 0;
    size_t served = 0;  // of length, given to the reader
    std::vector<Finding> findings;
    bool finished = false;  // the decoding reached the end of the text
    std::exception_ptr failure;
    enum State { Free, Ready } state = Free;
  };
  class Recorder;

  // Reads on behind what is left of the block.
  void Refill();
  // One read as the reader asks for it; steps hears where each decoding of it begins and ends,
  // and what it finds (DecodingWarnings, or a Recorder on the helper).
  template <typename Steps>
  size_t DecodeRead(char* buffer, size_t size, Steps& steps);
  // The helper: decodes read after read into the free slots until the text or a failure ends.
  void DecodeAhead();
  // Gives the reader what the helper decoded, telling the warnings what it found first.
  size_t TakeDecoded(char* buffer, size_t size);

  static constexpr size_t kBlockSize = 64 * 1024;

  std::unique_ptr<InputFile> source_;
  std::unique_ptr<char[]> block_;  // the UTF-8 bytes read and not yet decoded
  size_t pos_ = 0;
  size_t length_ = 0;
  bool ended_ = false;  // by the end of the file or a 0x1A
  NewsWarnings unheard_;
  DecodingWarnings found_;

  // Ahead: once the helper runs, source_, the block and places_ are its own. The reads decoded
  // ahead take turns in a ring of slots; the helper, faster than the reader, waits for half of
  // them to be free before it goes on, so that it is woken once for every few reads.
  static constexpr size_t kSlots = 4;
  static constexpr size_t kRefillAt = kSlots / 2;
  const bool ahead_;
  bool alone_ = false;   // no helper could be started
  size_t readSize_ = 0;  // the size of the reader's first read
  FindingPlaces places_;
  std::mutex mutex_;
  std::condition_variable changed_;
  Decoded slots_[kSlots];
  size_t filling_ = 0;  // the slot the helper fills next
  size_t taking_ = 0;   // the slot the reader takes next
  size_t free_ = kSlots;
  bool helperWaits_ = false;
  bool readerWaits_ = false;
  bool stopping_ = false;
  std::thread helper_;
};

}  // namespace bbs

#endif  // GENERATOR_READING_UTF8_NEWS_INPUT_H_
