#include "generator/surfaces/html_bulletin.h"

#include <array>

#include "common/version.h"
#include "generator/surfaces/markup_text.h"
#include "text/cp437.h"

namespace bbs {
namespace {

// The sixteen text-mode colours as the VGA shows them, in their numbers' order.
constexpr std::array<std::string_view, 16> kVgaPalette = {
    "#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa", "#aa5500", "#aaaaaa",
    "#555555", "#5555ff", "#55ff55", "#55ffff", "#ff5555", "#ff55ff", "#ffff55", "#ffffff",
};

// Every rule reaches only inside the bulletin's <div>, so that the bulletin keeps its looks on a
// site's page and the site keeps its own; the <pre> rules undo what a site's style sheet gives
// every <pre>.
std::string StyleRules() {
  std::string css =
      ".bravik-news pre{display:block;width:80ch;max-width:100%;overflow-x:auto;margin:0 0 1em;"
      "padding:0;border:0;border-radius:0;background:#000;color:#aaa;"
      "font-family:\"DejaVu Sans Mono\",\"Liberation Mono\",Menlo,Consolas,monospace;"
      "font-weight:normal;font-style:normal;line-height:normal;letter-spacing:normal;"
      "text-align:left;text-transform:none;text-shadow:none;white-space:pre;word-break:normal;"
      "overflow-wrap:normal}\n"
      // A site's rules for every <span> must not colour the cells the classes leave alone.
      ".bravik-news pre span{color:inherit;background:transparent;font:inherit;"
      "text-decoration:none;animation:none}\n";
  for (size_t n = 0; n < kVgaPalette.size(); ++n) {
    css += ".bravik-news .fg" + std::to_string(n) + "{color:" + std::string(kVgaPalette[n]) + "}\n";
  }
  for (size_t n = 0; n < kVgaPalette.size(); ++n) {
    css += ".bravik-news .bg" + std::to_string(n) +
           "{background-color:" + std::string(kVgaPalette[n]) + "}\n";
  }
  css +=
      ".bravik-news .bl{animation:bravik-news-blink 1s steps(1,end) infinite}\n"
      "@keyframes bravik-news-blink{50%{color:transparent}}\n"
      "@media (prefers-reduced-motion:reduce){.bravik-news .bl{animation:none}}\n";
  return css;
}

bool SameLooks(const ShownCell& a, const ShownCell& b) {
  return a.fore == b.fore && a.back == b.back && a.blink == b.blink;
}

// The classes of a cell's looks; empty for the screen's own colours.
std::string Classes(const ShownCell& cell) {
  std::string classes;
  auto add = [&classes](std::string_view name) {
    if (!classes.empty()) classes += ' ';
    classes += name;
  };
  if (cell.fore != kScreenFore) add("fg" + std::to_string(cell.fore));
  if (cell.back != kScreenBack) add("bg" + std::to_string(cell.back));
  if (cell.blink) add("bl");
  return classes;
}

}  // namespace

HtmlBulletin::HtmlBulletin(std::unique_ptr<OutputFile> file, HtmlForm form, std::string_view lang,
                           BoardDialect board)
    : file_(std::move(file)), form_(form), cells_(board) {
  std::string head;
  const std::string lang_attribute = " lang=\"" + EscapedMarkup(lang) + "\"";
  if (form_ == HtmlForm::Page) {
    head = "<!DOCTYPE html>\n<html" + lang_attribute +
           ">\n<head>\n<meta charset=\"utf-8\">\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
           "<meta name=\"generator\" content=\"Bravik Hub " +
           kGeneratorVersion +
           "\">\n<title>News</title>\n<style>\nbody{margin:1em;background:#000;color:#aaa}\n" +
           StyleRules() + "</style>\n</head>\n<body>\n<div class=\"bravik-news\">\n";
  } else {
    head = "<!--News-->\n<style>\n" + StyleRules() + "</style>\n<div class=\"bravik-news\"" +
           lang_attribute + ">\n";
  }
  file_.Append(head);
}

void HtmlBulletin::Row(AnsiRowKind kind, std::string_view row) {
  const std::vector<ShownCell>& cells = cells_.Read(row);
  if (kind == AnsiRowKind::Prompt) return;  // its colours carry on; its text is the board's
  if (kind == AnsiRowKind::PageStart) {
    // The clear leaves the screen's first row blank, whatever the line held around its code.
    EndPage();
    ++blankRows_;
    return;
  }
  if (cells.empty()) {
    ++blankRows_;
    return;
  }
  if (!preOpen_) {
    // The parser drops one line end right after <pre>: a page whose first row is blank keeps it.
    file_.Append("<pre>\n");
    preOpen_ = true;
    firstRow_ = true;
  }
  for (; blankRows_ > 0; --blankRows_) {
    if (!firstRow_) file_.Append('\n');
    firstRow_ = false;
  }
  if (!firstRow_) file_.Append('\n');
  firstRow_ = false;
  AppendRow(cells);
}

void HtmlBulletin::AppendRow(const std::vector<ShownCell>& cells) {
  row_.clear();
  const ShownCell screen;
  for (size_t i = 0; i < cells.size();) {
    // A cell the cursor passed over shows the screen's blank.
    const ShownCell& first = cells[i].written ? cells[i] : screen;
    const std::string classes = Classes(first);
    if (!classes.empty()) row_ += "<span class=\"" + classes + "\">";
    for (; i < cells.size(); ++i) {
      const ShownCell& cell = cells[i].written ? cells[i] : screen;
      if (!SameLooks(cell, first)) break;
      AppendEscapedGlyph(Cp437Glyph(cell.written ? cell.byte : ' '), row_);
    }
    if (!classes.empty()) row_ += "</span>";
  }
  file_.Append(row_);
}

void HtmlBulletin::EndPage() {
  blankRows_ = 0;
  if (!preOpen_) return;
  file_.Append("</pre>\n");
  preOpen_ = false;
}

void HtmlBulletin::Close() {
  EndPage();
  file_.Append(form_ == HtmlForm::Page ? "</div>\n</body>\n</html>\n" : "</div>\n");
  file_.Close();
}

}  // namespace bbs
