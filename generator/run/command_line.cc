/*
 * Turns the command tail into words and answers questions about them. SplitCommandWords makes the
 * list that SelectOutputMode and WantsPrinterEcho search through InFirstWords, while IsHelpRequest
 * compares the unsplit tail, so a blank around "/?" already makes it no help request.
 */
#include "generator/run/command_line.h"

#include <algorithm>
#include <array>
#include <utility>

namespace bbs {
namespace {

// Words beyond the third are never examined.
constexpr size_t kExaminedWords = 3;

bool InFirstWords(const std::vector<std::string>& words, std::string_view option) {
  const size_t count = std::min(words.size(), kExaminedWords);
  return std::any_of(words.begin(), words.begin() + static_cast<long>(count),
                     [option](const std::string& word) { return word == option; });
}

}  // namespace

std::vector<std::string> SplitCommandWords(std::string_view tail, size_t limit) {
  std::vector<std::string> words;
  bool in_word = false;
  for (char ch : tail) {
    if (ch == ' ' || ch == '\t') {
      in_word = false;
      continue;
    }
    if (!in_word) {
      // Tested only where a new word begins, so the last allowed word is still read to its end:
      // with limit 2, "A BC D" gives "A" and "BC".
      if (words.size() == limit) break;
      words.emplace_back();
      in_word = true;
    }
    words.back() += ch;
  }
  return words;
}

bool IsHelpRequest(std::string_view tail) { return tail == "/?" || tail == "?" || tail == "-?"; }

std::optional<OutputMode> SelectOutputMode(const std::vector<std::string>& words) {
  // The order of this table is the priority when several options are given.
  static constexpr std::array<std::pair<std::string_view, OutputMode>, 5> kOptions = {{
      {"/1", OutputMode::ContinuousForm},
      {"/2", OutputMode::StandardForm},
      {"/3", OutputMode::FullScreen},
      {"/4", OutputMode::Windowed},
      {"/5", OutputMode::Shadowed},
  }};
  // The options are the outer loop, so their order on the command line does not matter: "/3 /1"
  // selects ContinuousForm.
  for (const auto& [option, mode] : kOptions) {
    if (InFirstWords(words, option)) return mode;
  }
  return std::nullopt;
}

bool WantsPrinterEcho(const std::vector<std::string>& words) { return InFirstWords(words, "/P"); }

}  // namespace bbs
