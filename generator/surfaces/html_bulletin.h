// The bulletin as a web page: every page of the layout a <pre> block, in the colours NEWS.ANS
// gives each cell, as the board's visitors read it without a terminal.
//
// It is made from the very rows of NEWS.ANS (ansi_cells.h reads them as a terminal shows them),
// so the page can never tell another bulletin. The board's page starts open a new <pre> and its
// prompts are left out: a page needs no key. The rows since a page start that show nothing at
// its end are left out too, as is a page of nothing but such rows (the blank line a clear wipes
// before anyone sees it). The sixteen text-mode colours are classes on their backgrounds, in the
// palette of the VGA; blinking text blinks by an animation that stops for a reader who asks for
// less motion. No script and nothing from elsewhere: the page works from a file and offline.
#ifndef GENERATOR_SURFACES_HTML_BULLETIN_H_
#define GENERATOR_SURFACES_HTML_BULLETIN_H_

#include <memory>
#include <string>
#include <string_view>

#include "generator/output/ansi_rows.h"
#include "generator/surfaces/ansi_cells.h"
#include "generator/surfaces/surface_file.h"

namespace bbs {

enum class HtmlForm {
  // A standalone HTML5 page.
  Page,
  // For a site's own page layout: a first line "<!--News-->" (the title a board's web pages read
  // from a page file), a <style> whose rules reach only inside the one
  // <div class="bravik-news"> that follows it.
  Fragment,
};

class HtmlBulletin final : public AnsiRowListener {
 public:
  // lang: the language of the news, as the page's lang attribute ("en", "de-DE"); board: the
  // codes of the board the bulletin is for, which the page shows as the board does.
  HtmlBulletin(std::unique_ptr<OutputFile> file, HtmlForm form, std::string_view lang,
               BoardDialect board = BoardDialect::None);

  void Row(AnsiRowKind kind, std::string_view row) override;
  // Ends the page and closes the file; raises RunError on failure.
  void Close();
  OutputFile& file() { return file_.file(); }

 private:
  void EndPage();
  void AppendRow(const std::vector<ShownCell>& cells);

  SurfaceFile file_;
  HtmlForm form_;
  AnsiRowCells cells_;
  bool preOpen_ = false;
  size_t blankRows_ = 0;  // rows that showed nothing since the last one that did
  bool firstRow_ = true;  // of the <pre> in hand
  std::string row_;
};

}  // namespace bbs

#endif  // GENERATOR_SURFACES_HTML_BULLETIN_H_
