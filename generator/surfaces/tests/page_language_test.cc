/*
 * Checks how a language tag is derived from three locale strings, where a set one that names no
 * usable language gives "en" without trying the next.
 */
#include "generator/surfaces/page_language.h"

#include <gtest/gtest.h>

namespace bbs {
namespace {

TEST(PageLanguage, IsTheLocalesLanguageElseEnglish) {
  const struct {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    // Codeset and modifier are dropped, so "sv_SE.UTF-8@euro" gives "sv-SE"; a lower-case region
    // is dropped too.
    const char* tag;
  } cases[] = {
      {"", "", "", "en"},
      {"", "", "de_DE.UTF-8", "de-DE"},
      {"", "fr_CA", "de_DE.UTF-8", "fr-CA"},
      {"sv_SE.UTF-8@euro", "fr_CA", "de_DE", "sv-SE"},
      {"", "", "es_419.UTF-8", "es-419"},
      {"", "", "nds", "nds"},
      {"C.UTF-8", "", "de_DE", "en"},  // the first that is set decides
      {"", "", "POSIX", "en"},
      {"", "", "de_de", "de"},
      {"", "", "x\"<y", "en"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lcAll) + "|" + c.lcMessages + "|" + c.lang);
    EXPECT_EQ(PageLanguage(c.lcAll, c.lcMessages, c.lang), c.tag);
  }
}

}  // namespace
}  // namespace bbs
