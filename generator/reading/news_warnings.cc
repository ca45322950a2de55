/*
 * Puts the place in NEWS.TXT before a warning's words and hands the finished line to the program
 * context. The located and general warnings meet in Say, which alone decides between telling, the
 * one closing line and mere counting; the summary goes around it.
 */
#include "generator/reading/news_warnings.h"

#include <string>

#include "text/cp437.h"

namespace bbs {

std::string QuotedText(std::string_view cp437, bool longer) {
  constexpr size_t kQuoteKeep = 40;
  const bool shortened = longer || cp437.size() > kQuoteKeep;
  // Cut while still CP437, where a character is one byte, so no UTF-8 sequence is split: 41 bytes
  // give 40 characters and "...".
  return "\"" + Cp437ToUtf8(cp437.substr(0, kQuoteKeep)) + (shortened ? "...\"" : "\"");
}

namespace {

// "NEWS.TXT:<place>: <what>".
std::string AtPlace(const std::string& place, std::string_view what) {
  std::string text = "NEWS.TXT:" + place + ": ";
  text += what;
  return text;
}

}  // namespace

void NewsWarnings::AtLine(NewsLineNumber line, std::string_view what) {
  if (!NextIsTold()) return Untold();
  Say(AtPlace(std::to_string(line), what));
}

void NewsWarnings::AtColumn(NewsLineNumber line, int64_t column, std::string_view what) {
  if (!NextIsTold()) return Untold();
  Say(AtPlace(std::to_string(line) + ":" + std::to_string(column), what));
}

void NewsWarnings::SummaryAtLine(NewsLineNumber line, std::string_view what) {
  // Leaves told_ alone, so a summary uses up none of the shown warnings.
  ++count_;
  if (context_ != nullptr) context_->Report(AtPlace(std::to_string(line), what));
}

void NewsWarnings::AboutText(std::string_view what) {
  std::string text = "NEWS.TXT: ";
  text += what;
  Say(text);
}

void NewsWarnings::About(std::string_view what) { Say(what); }

// Past the shown ones a line is only counted, and the first of them says so: Untold's empty line
// is never told.
void NewsWarnings::Say(std::string_view line) {
  // Comes before the context test, so warnings count even with nobody listening.
  ++count_;
  if (context_ == nullptr) return;
  if (told_ < kShownWarnings) {
    ++told_;
    context_->Report(line);
  } else if (!toldTheRest_) {
    // The 101st warning gets here with told_ at 100; from the 102nd on, this flag keeps Say
    // silent.
    toldTheRest_ = true;
    context_->Report("more than " + std::to_string(kShownWarnings) +
                     " warnings; the rest are not shown");
  }
}

}  // namespace bbs
