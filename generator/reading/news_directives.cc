#include "generator/reading/news_directives.h"

#include <string>

#include "generator/reading/news_date.h"
#include "text/cp437.h"

namespace bbs {
namespace {

// A warning quotes no more of a line than this.
constexpr size_t kQuoteKeep = 40;

constexpr struct {
  std::string_view name;
  DirectiveWord word;
} kWords[] = {
    {"FROM", DirectiveWord::From}, {"UNTIL", DirectiveWord::Until},
    {"LEFT", DirectiveWord::Left}, {"CENTER", DirectiveWord::Center},
    {"WRAP", DirectiveWord::Wrap}, {"NOWRAP", DirectiveWord::NoWrap},
};

std::string_view TrimBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool SameWord(std::string_view typed, std::string_view name) {
  if (typed.size() != name.size()) return false;
  for (size_t i = 0; i < typed.size(); ++i) {
    char c = typed[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (c != name[i]) return false;
  }
  return true;
}

// The line as the operator wrote it, in UTF-8, its end left off when long.
std::string Quoted(const BodyLine& line) {
  std::string_view text = TrimBlanks(line.text);
  const bool shortened = line.cut || text.size() > kQuoteKeep;
  text = text.substr(0, kQuoteKeep);
  return "\"" + Cp437ToUtf8(text) + (shortened ? "...\"" : "\"");
}

}  // namespace

std::optional<Directive> ReadDirective(const BodyLine& line, NewsWarnings& warnings) {
  const std::string_view rest = TrimBlanks(line.text.substr(2));
  const std::string_view word = rest.substr(0, rest.find(' '));
  const std::string_view after =
      word.size() < rest.size() ? TrimBlanks(rest.substr(word.size())) : std::string_view();
  for (const auto& known : kWords) {
    if (!SameWord(word, known.name)) continue;
    const bool dated = known.word == DirectiveWord::From || known.word == DirectiveWord::Until;
    // More than the reader kept cannot be judged: it is not the directive it starts like.
    if (line.cut) break;
    if (!dated) {
      if (!after.empty()) break;
      return Directive{known.word, {}};
    }
    if (const auto date = ParseNewsDate(after)) return Directive{known.word, *date};
    warnings.AtLine(line.lineNumber, Quoted(line) +
                                         " names no day YYYY-MM-DD or DD.MM.YYYY; the item "
                                         "shows as if the line were not there");
    return std::nullopt;
  }
  warnings.AtLine(line.lineNumber,
                  Quoted(line) +
                      " is no directive (FROM date, UNTIL date, LEFT, CENTER, WRAP, "
                      "NOWRAP); the line is left out");
  return std::nullopt;
}

}  // namespace bbs
