#include "generator/surfaces/page_language.h"

namespace bbs {
namespace {

bool AllOf(std::string_view text, char low, char high) {
  for (const char c : text) {
    if (c < low || c > high) return false;
  }
  return !text.empty();
}

// The language tag of a locale name "ll[_RR][.charset][@modifier]"; empty when it names none.
std::string TagOf(std::string_view locale) {
  locale = locale.substr(0, locale.find_first_of(".@"));
  const size_t underscore = locale.find('_');
  const std::string_view language = locale.substr(0, underscore);
  if (language.size() < 2 || language.size() > 3 || !AllOf(language, 'a', 'z')) return {};
  std::string tag(language);
  if (underscore != std::string_view::npos) {
    const std::string_view region = locale.substr(underscore + 1);
    if ((region.size() == 2 && AllOf(region, 'A', 'Z')) ||
        (region.size() == 3 && AllOf(region, '0', '9'))) {
      tag += "-" + std::string(region);
    }
  }
  return tag;
}

}  // namespace

std::string PageLanguage(std::string_view lc_all, std::string_view lc_messages,
                         std::string_view lang) {
  // The first that is set decides, as for the messages of any program.
  for (const std::string_view locale : {lc_all, lc_messages, lang}) {
    if (locale.empty()) continue;
    const std::string tag = TagOf(locale);
    return tag.empty() ? "en" : tag;
  }
  return "en";
}

}  // namespace bbs
