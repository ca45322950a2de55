// What a run tells the operator about NEWS.TXT beside the bulletin.
//
// The bulletin shows only what its layout has room for; every title, date or body line it cuts,
// and every line it cannot read as meant, is one line on standard error that names the line of
// NEWS.TXT ("NEWS.TXT:14: body line cut after 69 characters: ..."). Warnings change neither the
// bulletin nor the exit status of a run; a dry run counts them.
#ifndef GENERATOR_READING_NEWS_WARNINGS_H_
#define GENERATOR_READING_NEWS_WARNINGS_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "host/process/program_context.h"

namespace bbs {

// Where a line stands in NEWS.TXT, counting from 1: what a warning names.
using NewsLineNumber = int64_t;

// A piece of the text as a warning quotes it: in double quotes and UTF-8, its first 40
// characters, "..." after them when it is longer or longer was true.
std::string QuotedText(std::string_view cp437, bool longer = false);

class NewsWarnings {
 public:
  // Counts the warnings and says nothing: for the tests that do not listen.
  NewsWarnings() = default;
  explicit NewsWarnings(const ProgramContext& context) : context_(&context) {}

  // "NEWS.TXT:<line>: <what>".
  void AtLine(NewsLineNumber line, std::string_view what);
  // "NEWS.TXT:<line>:<column>: <what>", for one character of a line.
  void AtColumn(NewsLineNumber line, int64_t column, std::string_view what);
  // "NEWS.TXT:<line>: <what>", told even past the shown warnings: one line that sums up what
  // the whole text did, which the many told before it must not hide.
  void SummaryAtLine(NewsLineNumber line, std::string_view what);
  // "NEWS.TXT: <what>", for what concerns the text as a whole.
  void AboutText(std::string_view what);
  // A warning about something else than the text ("BRAVIK_TODAY=...").
  void About(std::string_view what);

  size_t count() const { return count_; }
  // Whether the next warning's words reach anyone; when not, Untold counts it without them, so
  // that a text of many cut lines spends nothing on the words of warnings nobody sees.
  bool NextIsTold() const { return context_ != nullptr && told_ < kShownWarnings; }
  void Untold() { Say({}); }

  // A text of a million bad lines would bury the mail of a cron job: the first warnings are
  // told, then one line says that more followed; all of them are counted.
  static constexpr size_t kShownWarnings = 100;

 private:
  void Say(std::string_view line);

  const ProgramContext* context_ = nullptr;
  size_t count_ = 0;
  size_t told_ = 0;  // of the warnings that kShownWarnings bounds
  bool toldTheRest_ = false;
};

}  // namespace bbs

#endif  // GENERATOR_READING_NEWS_WARNINGS_H_
