// The generator's command line: the tail split into words, the help request, the layout option
// and the printer echo.
//
// Options are compared whole and exactly with the words of the upper-cased tail, and only the
// first three words count, so "/1/P" matches nothing and a "/P" in word 4 is ignored.
#ifndef GENERATOR_RUN_COMMAND_LINE_H_
#define GENERATOR_RUN_COMMAND_LINE_H_

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "generator/layouts/output_mode.h"

namespace bbs {

inline constexpr size_t kMaxCommandWords = 10;

// Words separated by blanks and tabs; a word that would be word limit + 1 ends the walk and the
// rest of the tail is dropped.
std::vector<std::string> SplitCommandWords(std::string_view tail, size_t limit = kMaxCommandWords);

// The whole tail is "/?", "?" or "-?".
bool IsHelpRequest(std::string_view tail);

// The first of /1 to /5, in that order, that stands as word 1, 2 or 3; none when no word is one.
std::optional<OutputMode> SelectOutputMode(const std::vector<std::string>& words);

// "/P" stands as word 1, 2 or 3.
bool WantsPrinterEcho(const std::vector<std::string>& words);

}  // namespace bbs

#endif  // GENERATOR_RUN_COMMAND_LINE_H_
