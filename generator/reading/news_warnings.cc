#include "generator/reading/news_warnings.h"

#include <string>

namespace bbs {

void NewsWarnings::AtLine(NewsLineNumber line, std::string_view what) {
  if (!NextIsTold()) return Untold();
  std::string text = "NEWS.TXT:" + std::to_string(line) + ": ";
  text += what;
  Say(text);
}

void NewsWarnings::AtColumn(NewsLineNumber line, int64_t column, std::string_view what) {
  if (!NextIsTold()) return Untold();
  std::string text = "NEWS.TXT:" + std::to_string(line) + ":" + std::to_string(column) + ": ";
  text += what;
  Say(text);
}

void NewsWarnings::SummaryAtLine(NewsLineNumber line, std::string_view what) {
  ++count_;
  if (context_ == nullptr) return;
  std::string text = "NEWS.TXT:" + std::to_string(line) + ": ";
  text += what;
  context_->Report(text);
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
  ++count_;
  if (context_ == nullptr) return;
  if (told_ < kShownWarnings) {
    ++told_;
    context_->Report(line);
  } else if (!toldTheRest_) {
    toldTheRest_ = true;
    context_->Report("more than " + std::to_string(kShownWarnings) +
                     " warnings; the rest are not shown");
  }
}

}  // namespace bbs
