// The language the web page and the feeds declare: the operator's, as the locale names it
// (LC_ALL, else LC_MESSAGES, else LANG: "de_DE.UTF-8" is "de-DE"), else English, the language of
// the bulletin's own texts. A locale that names no language ("C", "POSIX", unset) is English.
#ifndef GENERATOR_SURFACES_PAGE_LANGUAGE_H_
#define GENERATOR_SURFACES_PAGE_LANGUAGE_H_

#include <string>
#include <string_view>

namespace bbs {

std::string PageLanguage(std::string_view lc_all, std::string_view lc_messages,
                         std::string_view lang);

}  // namespace bbs

#endif  // GENERATOR_SURFACES_PAGE_LANGUAGE_H_
