// Reading NEWS.TXT as news items.
//
// The text is a sequence of lines (ended by CR LF, a lone LF or a lone CR); a byte 0x1A ends it
// like the end of the file. A tab becomes blanks up to the next tab stop before any of this (see
// tab_expanding_input.h). An item is a title line ("title|date", split at the first "|")
// followed by up to 100 body lines; a line that is exactly "\***\" or "/***/" is a separator and
// ends the item. The reader is forward-only and holds only the line in hand: titles and dates are
// kept to what a layout can show, body lines to their first 70 characters.
#ifndef GENERATOR_READING_NEWS_TEXT_READER_H_
#define GENERATOR_READING_NEWS_TEXT_READER_H_

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "generator/reading/board_codes.h"
#include "generator/reading/item_tally.h"
#include "generator/reading/news_warnings.h"
#include "host/files/file_system.h"
#include "host/process/calendar_date.h"

namespace bbs {

constexpr int kBodyLineWidth = 70;
constexpr int kMaxItemLines = 100;
// Ends the text as the end of the file does; nothing after it is read.
constexpr char kEndOfText = '\x1A';
// No layout shows more of a title or a date than this; the rest of a long line is skipped.
constexpr int kTitleKeep = 80;
constexpr int kDateKeep = 80;

struct TitleLine {
  std::string title;
  std::string date;
  NewsLineNumber lineNumber = 0;
  // The line held more of the title or of the date than title or date keeps.
  bool titleLonger = false;
  bool dateLonger = false;
};

enum class ItemEnd { Separator, LineLimit, EndOfFile };

struct BodyLine {
  bool separator = false;
  std::string_view text;  // empty for a separator
  NewsLineNumber lineNumber = 0;
  bool cut = false;  // the line held more characters than text keeps
};

// Told by a reader before the text of the lines it has handed out moves: whoever holds on to
// lines past the next read copies them then, and only then.
class ReadTextKeeper {
 public:
  virtual void KeepReadText() = 0;

 protected:
  ~ReadTextKeeper() = default;
};

class ShownItemListener;

class TitleCodes;

class NewsTextReader {
 public:
  // file gives the text in CP437; see OpenNewsText for a text that may be UTF-8.
  explicit NewsTextReader(std::unique_ptr<InputFile> file);
  NewsTextReader(const NewsTextReader&) = delete;  // its warnings may point into it
  NewsTextReader& operator=(const NewsTextReader&) = delete;

  // True when no character is left before the end of the file or a 0x1A byte.
  bool AtEnd() {
    if (pos_ < length_ && buffer_[pos_] != kEndOfText) return false;
    return AtEndOfBlock();
  }
  // Raises RunError(InputPastEnd) when called at the end of the text. The line stays valid
  // until the next title line is read: its strings keep their room from item to item.
  const TitleLine& ReadTitleLine();
  // The text stays valid until the reader is next used (AtEnd included): it lies in the
  // reader's block, or for a line that runs across two blocks in a line buffer of the reader,
  // so reading a body line copies and allocates nothing. keep: how many characters of the line
  // the text holds at most; the rest is skipped (at least a separator's five are kept).
  const BodyLine& ReadBodyLine(size_t keep = kBodyLineWidth);

  // The day the bulletin is made for: the life spans of the items are judged by it.
  void SetRunDate(CalendarDate date) { runDate_ = date; }
  CalendarDate runDate() const { return runDate_; }

  // keeper hears before the text of the lines handed out moves, so that body lines may be held
  // where they lie until then; none by default.
  void SetTextKeeper(ReadTextKeeper* keeper) { keeper_ = keeper; }

  // Where the reading loop counts the items it reads and shows (item_tally.h); none by default.
  void SetItemTally(ItemTally& tally) { tally_ = &tally; }
  ItemTally* itemTally() const { return tally_; }

  // Where what the text holds but the bulletin cannot show is told (news_warnings.h); a reader
  // without one tells nobody. The layouts tell it through their reader too.
  void SetWarnings(NewsWarnings& warnings) { warnings_ = &warnings; }
  NewsWarnings& warnings() const { return *warnings_; }
  // Title lines are warned of the caret colour codes they show as typed (title_warnings.h), and
  // of the codes of each kind added here, which must outlive the reader.
  void AddTitleCodes(const TitleCodes& codes) { titleCodes_.push_back(&codes); }

  // Who hears of the items that show, as the layouts read them (shown_items.h); none by default.
  void SetItemListener(ShownItemListener* listener) { itemListener_ = listener; }
  ShownItemListener* itemListener() const { return itemListener_; }
  // The codes of the board the bulletin is written for: which of a body line's codes take none
  // of its room, and which are told; none by default.
  void SetBoardCodes(BoardCodes codes) { boardCodes_ = codes; }
  const BoardCodes& boardCodes() const { return boardCodes_; }

 private:
  static constexpr size_t kBufferSize = 64 * 1024;

  bool AtEndOfBlock();
  // Makes a byte available at pos_ unless the file has ended; false at the end.
  bool Fill();
  // Reads the rest of one line, consuming its line end. Characters go to first up to its keep;
  // with second, those after the first "|" go there up to its keep. The rest is skipped: true
  // when some of the first part was; *second_skipped, when given, says it of the second.
  bool ReadLine(std::string& first, size_t first_keep, std::string* second, size_t second_keep,
                bool* second_skipped = nullptr);

  std::unique_ptr<InputFile> file_;
  std::unique_ptr<char[]> buffer_;
  size_t pos_ = 0;
  size_t length_ = 0;
  bool ended_ = false;  // the file gave no more bytes, or a 0x1A byte was met
  TitleLine title_;
  BodyLine body_;
  std::string straddling_;  // a body line that runs across two blocks
  NewsLineNumber linesRead_ = 0;
  NewsWarnings untold_;
  NewsWarnings* warnings_ = &untold_;
  CalendarDate runDate_;
  ReadTextKeeper* keeper_ = nullptr;
  ShownItemListener* itemListener_ = nullptr;
  std::vector<const TitleCodes*> titleCodes_;
  BoardCodes boardCodes_;
  ItemTally* tally_ = nullptr;
};

}  // namespace bbs

#endif  // GENERATOR_READING_NEWS_TEXT_READER_H_
