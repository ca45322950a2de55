#include "generator/surfaces/html_bulletin.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "testing/fake_output_file.h"

namespace bbs {
namespace {

std::string Made(HtmlForm form, const char* lang) {
  FakeFileRecord record;
  HtmlBulletin html(std::make_unique<FakeOutputFile>(record), form, lang);
  // The blank line a clear wipes before anyone sees it, then two pages.
  html.Row(AnsiRowKind::Shown, "");
  html.Row(AnsiRowKind::PageStart, "\x1B[0;37m \x1B[D\x0C\x02");
  html.Row(AnsiRowKind::Shown, "\x1B[0;37;44m  Hi\x1B[40m");
  html.Row(AnsiRowKind::Shown, "");
  html.Row(AnsiRowKind::Shown, "a<b>&\"'\x01");
  html.Row(AnsiRowKind::Prompt, "\x1B[1;31;40m  Press [ENTER] to continue: \x03\x01\x1B[0;0;37m");
  html.Row(AnsiRowKind::Shown, "");
  html.Row(AnsiRowKind::PageStart, "\x1B[0;37m \x1B[D|CL");
  html.Row(AnsiRowKind::Shown, "\x1B[3C\x1B[1;5;32m\xC9\xCD");
  html.Close();
  EXPECT_TRUE(record.closed);
  return record.bytes;
}

// The pages as <pre> blocks: the page start's row blank, the prompt and the blank rows at a
// page's end left out, the text escaped, its control bytes not shown, the colours as classes.
constexpr const char* kPages =
    "<pre>\n\n<span class=\"bg1\">  Hi</span>\n\na&lt;b&gt;&amp;&quot;&#39;</pre>\n"
    "<pre>\n\n   <span class=\"fg10 bl\">\u2554\u2550</span></pre>\n";

TEST(HtmlBulletin, FragmentIsTheTitleCommentAStyleAndOneDiv) {
  const std::string made = Made(HtmlForm::Fragment, "de-DE");
  const size_t style_end = made.find("</style>\n");
  ASSERT_NE(style_end, std::string::npos);
  EXPECT_EQ(made.substr(0, 19), "<!--News-->\n<style>");
  EXPECT_EQ(
      made.substr(style_end),
      std::string("</style>\n<div class=\"bravik-news\" lang=\"de-DE\">\n") + kPages + "</div>\n");
  // Every rule reaches only inside the bulletin's div, the animation's name its own too.
  std::istringstream rules(made.substr(20, style_end - 20));
  for (std::string rule; std::getline(rules, rule);) {
    SCOPED_TRACE(rule);
    EXPECT_TRUE(rule.rfind(".bravik-news ", 0) == 0 ||
                rule.rfind("@keyframes bravik-news-blink{", 0) == 0 ||
                rule.rfind("@media (prefers-reduced-motion:reduce){.bravik-news .bl{", 0) == 0);
  }
  // The VGA's colours, brown and dark grey among them.
  for (const char* rule :
       {".bravik-news .fg6{color:#aa5500}", ".bravik-news .fg8{color:#555555}",
        ".bravik-news .fg14{color:#ffff55}", ".bravik-news .bg1{background-color:#0000aa}"}) {
    EXPECT_NE(made.find(std::string(rule) + "\n"), std::string::npos) << rule;
  }
}

TEST(HtmlBulletin, PageStandsAloneWithoutScriptOrAnythingFromElsewhere) {
  const std::string made = Made(HtmlForm::Page, "en");
  const std::string head =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  EXPECT_EQ(made.substr(0, head.size()), head);
  EXPECT_NE(made.find("<title>News</title>"), std::string::npos);
  const std::string body =
      "<body>\n<div class=\"bravik-news\">\n" + std::string(kPages) + "</div>\n</body>\n</html>\n";
  EXPECT_EQ(made.substr(made.size() - body.size()), body);
  for (const char* outside : {"<script", "src=", "href=", "url(", "@import", "http"}) {
    EXPECT_EQ(made.find(outside), std::string::npos) << outside;
  }
}

}  // namespace
}  // namespace bbs
