/*
 * Checks one title line and reports to NewsWarnings: first a date that still holds a bar, then the
 * codes found by the given kinds, gathered in one list so that they share one warning.
 */
#include "generator/reading/title_warnings.h"

#include <string>

#include "common/color_code_table.h"
#include "text/cp437.h"

namespace bbs {
namespace {

// A warning names no more codes than this.
constexpr size_t kCodesNamed = 3;

class CaretCodes final : public TitleCodes {
 public:
  void Find(std::string_view text, std::vector<std::string_view>& found) const override {
    for (size_t i = 0; i + 1 < text.size(); ++i) {
      if (text[i] != '^') continue;
      const std::string_view code = text.substr(i, 2);
      if (TranslateColorCode(code).empty()) continue;
      found.push_back(code);
      // Without this step "^^A" would give two codes, "^^" and then "^A" from the second caret.
      ++i;  // "^^" is a code of its own
    }
  }
};

}  // namespace

const TitleCodes& CaretColorCodes() {
  static const CaretCodes codes;
  return codes;
}

void WarnOfTitleLine(const TitleLine& line, std::span<const TitleCodes* const> kinds,
                     NewsWarnings& warnings) {
  if (line.date.find('|') != std::string::npos) {
    warnings.AtLine(line.lineNumber,
                    "title line with more than one \"|\": the date starts at the first, so it is " +
                        QuotedText(line.date, line.dateLonger));
  }
  // The views point into line.title and line.date, so nothing is copied until the names are built.
  // Codes come kind by kind, the title's before the date's.
  std::vector<std::string_view> found;
  for (const TitleCodes* kind : kinds) {
    kind->Find(line.title, found);
    kind->Find(line.date, found);
  }
  if (found.empty()) return;
  std::string named;
  for (size_t i = 0; i < found.size() && i < kCodesNamed; ++i) {
    named += (i == 0 ? "\"" : ", \"") + Cp437ToUtf8(found[i]) + "\"";
  }
  // With five codes found, three are named and the dots stand for the other two.
  if (found.size() > kCodesNamed) named += ", ...";
  warnings.AtLine(line.lineNumber, "codes in a title line are shown as typed: " + named);
}

}  // namespace bbs
