// What a title line holds that the bulletin shows otherwise than its writer may mean.
//
// A title line splits at its first "|": a second one is part of the date, so the warning quotes
// what became the date. Codes that act in a body line are written as typed in a title line: the
// caret colour codes always ("^N" shows as "^N"), and what a board profile adds of its own codes
// (TitleCodes). Each title line draws at most one warning of either kind, naming its line.
#ifndef GENERATOR_READING_TITLE_WARNINGS_H_
#define GENERATOR_READING_TITLE_WARNINGS_H_

#include <span>
#include <string_view>
#include <vector>

#include "generator/reading/news_text_reader.h"
#include "generator/reading/news_warnings.h"

namespace bbs {

// A kind of code that a body line takes and a title line shows as typed.
class TitleCodes {
 public:
  // Appends each code that text (a title or a date, CP437) holds, as typed, in order.
  virtual void Find(std::string_view text, std::vector<std::string_view>& found) const = 0;

 protected:
  ~TitleCodes() = default;
};

// The thirty caret colour codes ("^A" to "^^", letters in either case), which colour body lines
// only.
const TitleCodes& CaretColorCodes();

// The warnings of one title line: the date that a second "|" runs into, and the codes of each
// kind that the title and the date hold.
void WarnOfTitleLine(const TitleLine& line, std::span<const TitleCodes* const> kinds,
                     NewsWarnings& warnings);

}  // namespace bbs

#endif  // GENERATOR_READING_TITLE_WARNINGS_H_
