#include "generator/reading/news_directives.h"

#include <algorithm>
#include <string>
#include <vector>

#include "generator/reading/news_date.h"

namespace bbs {
namespace {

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

// How many letters must be put in, left out, changed or swapped with their neighbour to make
// typed (in any case) the name.
size_t EditDistance(std::string_view typed, std::string_view name) {
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  // Three rows of the table: two back, one back, this one.
  std::vector<size_t> before(name.size() + 1), last(name.size() + 1), row(name.size() + 1);
  for (size_t j = 0; j <= name.size(); ++j) last[j] = j;
  for (size_t i = 1; i <= typed.size(); ++i) {
    row[0] = i;
    for (size_t j = 1; j <= name.size(); ++j) {
      const bool same = upper(typed[i - 1]) == name[j - 1];
      row[j] = std::min({last[j] + 1, row[j - 1] + 1, last[j - 1] + (same ? 0 : 1)});
      if (i > 1 && j > 1 && upper(typed[i - 1]) == name[j - 2] &&
          upper(typed[i - 2]) == name[j - 1]) {
        row[j] = std::min(row[j], before[j - 2] + 1);
      }
    }
    std::swap(before, last);
    std::swap(last, row);
  }
  return last[name.size()];
}

// The directive words a mistyped word is nearest to: one slip away, or two for a long word.
// None for a word that is right, whatever follows it.
std::string Suggestion(std::string_view typed) {
  size_t best = 3;
  std::string names;
  for (const auto& known : kWords) {
    const size_t distance = EditDistance(typed, known.name);
    if (distance == 0) return {};
    if (distance > (known.name.size() >= 6 ? 2u : 1u) || distance > best) continue;
    if (distance < best) names.clear();
    best = distance;
    names += (names.empty() ? "" : " or ") + std::string(known.name);
  }
  return names;
}

// The line as the operator wrote it, in UTF-8, its end left off when long.
std::string Quoted(const BodyLine& line) { return QuotedText(TrimBlanks(line.text), line.cut); }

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
  const std::string suggestion = line.cut || word.empty() ? std::string() : Suggestion(word);
  warnings.AtLine(line.lineNumber,
                  Quoted(line) +
                      (suggestion.empty()
                           ? " is no directive (FROM date, UNTIL date, LEFT, CENTER, WRAP, NOWRAP)"
                           : " is no directive (did you mean " + suggestion + "?)") +
                      "; the line is left out");
  return std::nullopt;
}

}  // namespace bbs
