// The web page and its fragment as a real browser shows them (headless Chromium, over the
// DevTools protocol): each page's text is that page of NEWS.ASC without its prompts, and each
// character's computed colours are those a terminal gives it from NEWS.ANS (libvterm, bright as
// the text mode shows it), blinking where NEWS.ANS blinks and still for a reader who asks for
// less motion. The fragment is judged inside a site's page whose own style sheet styles every
// <pre> and <span>.
extern "C" {
#include <vterm.h>
}

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "generator/run/generator_driver.h"
#include "testing/headless_browser.h"
#include "testing/host_test_directory.h"
#include "testing/map_environment.h"
#include "testing/memory_file_system.h"
#include "testing/memory_printer.h"
#include "testing/scripted_console.h"
#include "text/cp437.h"

namespace bbs {
namespace {

// Every caret colour, blinking ones among them, box drawing and letters of the code page, the
// characters markup reads, control bytes, a table set left and a wrapped line.
const std::string kNews = Utf8ToCp437(
    "Colours & <markup> \"quoted\" 'too'|2026-06-20\r\n"
    "^ABlue ^BGreen ^CCyan ^DRed ^EMagenta ^FBrown ^GGrey ^HDark\r\n"
    "^IBlue ^JGreen ^KCyan ^LRed ^MMagenta ^NYellow ^OWhite\r\n"
    "^PBlue ^QGreen ^RCyan ^S<b>&amp;</b> ^T'single' ^U\"double\" ^VGrey\r\n"
    "^WDark ^XBlue ^YGreen ^ZCyan ^[Red ^\\Magenta ^]Yellow ^^White\r\n"
    "Letters: Café Ñandú Größe ½ « » ╔═╗ ░▒▓ █ ≈ π\r\n"
    "A bell\x07 and a form feed\x0C in the text\r\n"
    "/***/\r\n"
    "Second item\r\n"
    "^@LEFT\r\n"
    "^NDay^G        Hours\r\n"
    "Mon-Fri    10-22\r\n"
    "^@CENTER\r\n"
    "^@WRAP\r\n"
    "A long line that goes on past the edge of the field, so that it is broken into rows "
    "at its ^Lblanks^G and keeps its colour from one row to the next one.\r\n"
    "/***/\r\n"
    "Third|12 Mar\r\n"
    "The last one.\r\n");

const std::string kConfig = "0;1;34\r\n40\r\n0;1;32\r\n42\r\n0;0;37\r\n40\r\n\r\n0;1;33\r\n44\r\n";

// A site's own style sheet, as a board's web pages have one: every <pre> and <span> styled.
const std::string kSiteHead =
    "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Site</title><style>"
    "body{background:#fff;color:#333}pre{color:#333;background:#f5f5f5;padding:9.5px;"
    "border:1px solid #ccc;white-space:pre-wrap;word-break:break-all}"
    "span{color:red;background:yellow;font-weight:bold}.fg1{color:pink}.bl{animation:none}"
    "div{color:green;background:#fff}</style></head><body><main>\n";
const std::string kSiteFoot = "</main></body></html>\n";

// Per <pre> of the bulletin a line "P", then per row its characters separated by tabs, each
// "code point,colour,background,animation" as the browser computes them.
const char* kCellsOfThePage = R"JS((() => {
  const hex = (c) => {
    const v = c.match(/[\d.]+/g).map(Number);
    if (v.length === 4 && v[3] === 0) return 'transparent';
    return '#' + v.slice(0, 3).map((x) => x.toString(16).padStart(2, '0')).join('');
  };
  const out = [];
  for (const pre of document.querySelectorAll('div.bravik-news > pre')) {
    out.push('P');
    const preBack = hex(getComputedStyle(pre).backgroundColor);
    let row = [];
    const walker = document.createTreeWalker(pre, NodeFilter.SHOW_TEXT);
    for (let node; (node = walker.nextNode());) {
      const style = getComputedStyle(node.parentElement);
      const back = hex(style.backgroundColor);
      const looks = [hex(style.color), back === 'transparent' ? preBack : back,
                     style.animationName].join(',');
      for (const ch of node.data) {
        if (ch === '\n') { out.push(row.join('\t')); row = []; continue; }
        row.push(ch.codePointAt(0) + ',' + looks);
      }
    }
    out.push(row.join('\t'));
  }
  return out.join('\n');
})())JS";

constexpr const char* kVga[16] = {"#000000", "#0000aa", "#00aa00", "#00aaaa", "#aa0000", "#aa00aa",
                                  "#aa5500", "#aaaaaa", "#555555", "#5555ff", "#55ff55", "#55ffff",
                                  "#ff5555", "#ff55ff", "#ffff55", "#ffffff"};

struct BrowserCell {
  char32_t glyph;
  std::string fore, back, animation;
};
using BrowserPage = std::vector<std::vector<BrowserCell>>;

std::vector<BrowserPage> ReadCells(const std::string& text) {
  std::vector<BrowserPage> pages;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line == "P") {
      pages.emplace_back();
      continue;
    }
    std::vector<BrowserCell>& row = pages.back().emplace_back();
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, '\t');) {
      std::istringstream parts(cell);
      std::string code, fore, back, animation;
      std::getline(parts, code, ',');
      std::getline(parts, fore, ',');
      std::getline(parts, back, ',');
      std::getline(parts, animation, ',');
      row.push_back({static_cast<char32_t>(std::stoul(code)), fore, back, animation});
    }
  }
  return pages;
}

std::vector<std::string> Lines(const std::string& file) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = file.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(file.substr(start, end - start));
  }
  return lines;
}

// A row of NEWS.ANS that puts no glyph: nothing but escape sequences and control bytes.
bool IsBlankRow(const std::string& row) {
  for (size_t i = 0; i < row.size(); ++i) {
    const auto byte = static_cast<unsigned char>(row[i]);
    if (byte == 0x1B && i + 1 < row.size() && row[i + 1] == '[') {
      i += 2;
      while (i < row.size() && !(row[i] >= 0x40 && row[i] <= 0x7E)) ++i;
    } else if (byte >= 0x20 && byte != 0x7F) {
      return false;
    }
  }
  return true;
}

// A page as a board shows NEWS.ANS: from a page start to the next, the start's own row blank
// (the clear wipes it), the prompts left out, ending with its last row that puts a glyph.
struct BoardPage {
  int start;              // the row of the page start in the file
  std::vector<int> rows;  // the rows shown, -1 for the blank row of the start
};

std::vector<BoardPage> PagesOf(const std::vector<std::string>& ansi,
                               const std::string& page_start) {
  std::vector<BoardPage> pages;
  for (int i = 0; i < static_cast<int>(ansi.size()); ++i) {
    const std::string& row = ansi[i];
    if (row == "\x1B[0;37m \x1B[D" + page_start) {
      pages.push_back({i, {-1}});
    } else if (!pages.empty() && row.find("Press [ENTER] to continue: ") == std::string::npos) {
      pages.back().rows.push_back(i);
    }
  }
  for (BoardPage& page : pages) {
    std::vector<int>& rows = page.rows;
    while (!rows.empty() && (rows.back() < 0 || IsBlankRow(ansi[rows.back()]))) rows.pop_back();
  }
  std::erase_if(pages, [](const BoardPage& page) { return page.rows.empty(); });
  return pages;
}

// The text-mode colour of a libvterm colour: the ANSI order turned, the terminal's own as the
// screen's light grey on black.
int TextMode(const VTermColor& color, bool fore) {
  if (fore ? VTERM_COLOR_IS_DEFAULT_FG(&color) : VTERM_COLOR_IS_DEFAULT_BG(&color)) {
    return fore ? 7 : 0;
  }
  static constexpr int kTextMode[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  const int index = color.indexed.idx;
  return (index & 8) + kTextMode[index & 7];
}

struct TerminalCell {
  char32_t glyph;
  int fore, back;
  bool blink;
};

// The cells libvterm shows of one page of NEWS.ANS: a fresh screen for each page, the row of
// its start as the clear leaves it, every other row (its prompts too, whose colours carry on)
// as it stands.
std::vector<std::vector<TerminalCell>> TerminalPage(const std::vector<std::string>& ansi,
                                                    const BoardPage& page) {
  constexpr int kColumns = 100;
  const int first = page.start;
  const int last = page.rows.back() < 0 ? first : page.rows.back();
  const int rows = last - first + 2;
  VTerm* vt = vterm_new(rows + 1, kColumns);
  vterm_set_utf8(vt, 1);
  VTermScreen* screen = vterm_obtain_screen(vt);
  vterm_screen_reset(screen, 1);
  vterm_state_set_bold_highbright(vterm_obtain_state(vt), 1);
  std::string bytes = "\x1B[0;37m\r\n";
  for (int i = first + 1; i <= last; ++i) {
    std::string utf8;
    for (const char c : ansi[i]) {
      const auto byte = static_cast<unsigned char>(c);
      // A terminal acts on the control bytes of the news text (a form feed moves on, a bell
      // rings); the page shows nothing of them, so the terminal is given the rows without them.
      if ((byte < 0x20 && byte != 0x1B) || byte == 0x7F) continue;
      if (byte < 0x80) {
        utf8 += c;
      } else {
        AppendUtf8(Cp437Glyph(byte), utf8);
      }
    }
    bytes += utf8 + "\r\n";
  }
  vterm_input_write(vt, bytes.data(), bytes.size());
  std::vector<std::vector<TerminalCell>> cells;
  for (const int row : page.rows) {
    const int at = row < 0 ? 0 : row - first;
    std::vector<TerminalCell>& out = cells.emplace_back();
    for (int c = 0; c < kColumns; ++c) {
      VTermScreenCell cell;
      vterm_screen_get_cell(screen, VTermPos{at, c}, &cell);
      int fore = TextMode(cell.fg, true), back = TextMode(cell.bg, false);
      // Bright on the screen's own grey is the text mode's white ("\x1B[0;1m" of /5), where
      // libvterm keeps the terminal's own colour in a bold face.
      if (cell.attrs.bold && VTERM_COLOR_IS_DEFAULT_FG(&cell.fg)) fore = 15;
      if (cell.attrs.reverse) std::swap(fore, back);
      out.push_back({cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]), fore, back,
                     cell.attrs.blink != 0});
    }
  }
  vterm_free(vt);
  return cells;
}

// A row of NEWS.ASC as text, without trailing blanks and control bytes.
std::u32string PlainText(const std::string& row) {
  std::u32string text;
  for (const char c : row) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7F) text += Cp437Glyph(byte);
  }
  while (!text.empty() && text.back() == U' ') text.pop_back();
  return text;
}

std::u32string BrowserText(const std::vector<BrowserCell>& row) {
  std::u32string text;
  for (const BrowserCell& cell : row) text += cell.glyph;
  while (!text.empty() && text.back() == U' ') text.pop_back();
  return text;
}

std::vector<std::u32string> WithoutTrailingEmptyRows(std::vector<std::u32string> rows) {
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

std::string Utf8(const std::u32string& text) {
  std::string out;
  for (const char32_t c : text) AppendUtf8(c, out);
  return out;
}

// The first cells whose looks in the browser are not what the terminal shows: the glyph and
// background of every cell, the colour and blinking of every one that is no blank; past a row's
// end the terminal's cells are blank on black.
std::vector<std::string> CellDifferences(const BrowserPage& page,
                                         const std::vector<std::vector<TerminalCell>>& terminal,
                                         bool reduced_motion) {
  std::vector<std::string> differences;
  for (size_t r = 0; r < terminal.size() && differences.size() < 10; ++r) {
    const std::vector<BrowserCell>& row = page[r];
    for (size_t c = 0; c < terminal[r].size() && differences.size() < 10; ++c) {
      const TerminalCell& want = terminal[r][c];
      const std::string where = "row " + std::to_string(r + 1) + " column " + std::to_string(c + 1);
      if (c >= row.size()) {
        if (want.glyph != U' ' || want.back != 0) differences.push_back(where + ": missing");
        continue;
      }
      const BrowserCell& got = row[c];
      const bool blank = want.glyph == U' ' || want.glyph == U'\u00A0';
      const std::string wanted_animation =
          want.blink && !reduced_motion ? "bravik-news-blink" : "none";
      if (got.glyph != want.glyph || got.back != kVga[want.back] ||
          (!blank && (got.fore != kVga[want.fore] || got.animation != wanted_animation))) {
        differences.push_back(where + ": \"" + Utf8(std::u32string(1, got.glyph)) + "\" " +
                              got.fore + " on " + got.back + " " + got.animation +
                              ", the terminal shows \"" + Utf8(std::u32string(1, want.glyph)) +
                              "\" " + kVga[want.fore] + " on " + kVga[want.back] +
                              (want.blink ? " blinking" : ""));
      }
    }
  }
  return differences;
}

class WebPageInBrowser : public testing::Test {
 protected:
  static void SetUpTestSuite() { browser_ = new HeadlessBrowser(); }
  static void TearDownTestSuite() {
    delete browser_;
    browser_ = nullptr;
  }

  static HeadlessBrowser* browser_;
};

HeadlessBrowser* WebPageInBrowser::browser_ = nullptr;

struct BoardCase {
  const char* board;
  const char* pageStart;  // the board's code in the clear row of NEWS.ANS
};

TEST_F(WebPageInBrowser, ShowsEveryPageInTheColoursOfNewsAns) {
  ASSERT_EQ(browser_->error(), "");
  HostTestDirectory scratch;
  const BoardCase boards[] = {{"classic", "\x0C\x02"}, {"mystic", "|CL"}, {"enigma", ""}};
  for (const BoardCase& board : boards) {
    for (const char* layout : {"/1", "/2", "/3", "/4", "/5"}) {
      SCOPED_TRACE(std::string(board.board) + " " + layout);
      MemoryFileSystem files;
      files.files[files.Key("C:\\WORK\\BRAVIK.CFG")] = kConfig;
      files.files[files.Key("C:\\WORK\\NEWS.TXT")] = kNews;
      MapEnvironment environment;
      environment.Set("BRAVIK", "C:\\WORK");
      environment.Set("BRAVIK_CHARSET", "CP437");
      environment.Set("BRAVIK_TODAY", "2026-06-21");
      ScriptedConsole console;
      TextScreen screen(console);
      MemoryPrinter printer;
      const std::vector<std::string> args = {layout, std::string("--board=") + board.board,
                                             "--html=C:\\WORK\\PAGE.HTM",
                                             "--html-fragment=C:\\WORK\\FRAG.HTM"};
      ASSERT_EQ(RunGenerator(screen, files, printer, ProgramContext(environment, args)), 0);
      const std::vector<std::string> ansi = Lines(*files.File("C:\\WORK\\NEWS.ANS"));
      std::vector<std::string> plain = Lines(*files.File("C:\\WORK\\NEWS.ASC"));
      if (std::string(layout) == "/1") {
        // The plain sheet frames each title between rules that NEWS.ANS shows by colour alone.
        std::erase_if(
            plain, [](const std::string& row) { return row.rfind(Utf8ToCp437("│ o ├"), 0) == 0; });
      }
      ASSERT_EQ(plain.size(), ansi.size());
      const std::vector<BoardPage> expected = PagesOf(ansi, board.pageStart);
      ASSERT_FALSE(expected.empty());

      const std::string page_file = scratch.Write("page.html", *files.File("C:\\WORK\\PAGE.HTM"));
      const std::string site_file =
          scratch.Write("site.html", kSiteHead + *files.File("C:\\WORK\\FRAG.HTM") + kSiteFoot);
      for (const std::string& file : {page_file, site_file}) {
        SCOPED_TRACE(file);
        for (const bool reduced : {true, false}) {
          ASSERT_TRUE(browser_->SetReducedMotion(reduced)) << browser_->error();
          ASSERT_TRUE(browser_->Open(file)) << browser_->error();
          const auto shown = browser_->Evaluate(kCellsOfThePage);
          ASSERT_TRUE(shown) << browser_->error();
          const std::vector<BrowserPage> pages = ReadCells(*shown);
          ASSERT_EQ(pages.size(), expected.size());
          for (size_t p = 0; p < pages.size(); ++p) {
            SCOPED_TRACE("page " + std::to_string(p + 1));
            const std::vector<int>& rows = expected[p].rows;
            // The text: that page of NEWS.ASC.
            std::vector<std::u32string> want, got;
            for (const int row : rows) want.push_back(row < 0 ? U"" : PlainText(plain[row]));
            // The banner of NEWS.ANS has always stood one blank further right than that of
            // NEWS.ASC; the page shows NEWS.ANS.
            std::replace(want.begin(), want.end(), std::u32string(U" Bravik Hub 4.07"),
                         std::u32string(U"  Bravik Hub 4.07"));
            for (const auto& row : pages[p]) got.push_back(BrowserText(row));
            ASSERT_EQ(got.size(), rows.size());
            // A row of blanks shows as nothing in text; the colours below see it all the same.
            got = WithoutTrailingEmptyRows(got);
            want = WithoutTrailingEmptyRows(want);
            ASSERT_EQ(got.size(), want.size());
            for (size_t r = 0; r < want.size(); ++r) {
              EXPECT_EQ(Utf8(got[r]), Utf8(want[r])) << "row " << r + 1;
            }
            // The colours: what a terminal shows of that page of NEWS.ANS.
            EXPECT_EQ(CellDifferences(pages[p], TerminalPage(ansi, expected[p]), reduced),
                      std::vector<std::string>{});
          }
        }
      }
    }
  }
}

// The codes a board reads for colours show as the board shows them: no cell of their own, and
// what follows in the colours they stand for.
TEST_F(WebPageInBrowser, ShowsTheBoardsColourCodesInTheirColours) {
  ASSERT_EQ(browser_->error(), "");
  HostTestDirectory scratch;
  struct Part {
    const char* text;
    const char* fore;
    const char* back;
  };
  const std::vector<Part> parts = {{"Play -> ", "#aaaaaa", "#000000"},
                                   {"TW2002", "#ffff55", "#000000"},
                                   {". ", "#aaaaaa", "#000000"},
                                   {"Blue", "#aaaaaa", "#0000aa"},
                                   {" ground", "#aaaaaa", "#000000"}};
  const struct {
    const char* board;
    std::string line;
  } cases[] = {
      // |14 yellow, |07 light grey, |17 a blue background, |16 a black one.
      {"mystic", "Play -> |14TW2002|07. |17Blue|16 ground"},
      // Ctrl-A Y brown, H bright: yellow; N light grey on black; 4 a blue background (in ANSI
      // order), 0 a black one.
      {"synchronet",
       "Play -> \x01Y\x01HTW2002\x01N. \x01"
       "4Blue\x01"
       "0 ground"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.board);
    MemoryFileSystem files;
    files.files[files.Key("C:\\WORK\\BRAVIK.CFG")] = kConfig;
    files.files[files.Key("C:\\WORK\\NEWS.TXT")] = "Board colours|2026-06-20\r\n" + c.line + "\r\n";
    MapEnvironment environment;
    environment.Set("BRAVIK", "C:\\WORK");
    environment.Set("BRAVIK_TODAY", "2026-06-21");
    ScriptedConsole console;
    TextScreen screen(console);
    MemoryPrinter printer;
    const std::vector<std::string> args = {"/2", std::string("--board=") + c.board,
                                           "--html=C:\\WORK\\PAGE.HTM",
                                           "--html-fragment=C:\\WORK\\FRAG.HTM"};
    ASSERT_EQ(RunGenerator(screen, files, printer, ProgramContext(environment, args)), 0);
    const std::string page_file = scratch.Write("page.html", *files.File("C:\\WORK\\PAGE.HTM"));
    const std::string site_file =
        scratch.Write("site.html", kSiteHead + *files.File("C:\\WORK\\FRAG.HTM") + kSiteFoot);
    for (const std::string& file : {page_file, site_file}) {
      SCOPED_TRACE(file);
      ASSERT_TRUE(browser_->Open(file)) << browser_->error();
      const auto shown = browser_->Evaluate(kCellsOfThePage);
      ASSERT_TRUE(shown) << browser_->error();
      std::vector<BrowserCell> line;
      for (const BrowserPage& page : ReadCells(*shown)) {
        for (const std::vector<BrowserCell>& row : page) {
          if (BrowserText(row).find(U"Play") != std::u32string::npos) line = row;
        }
      }
      const std::u32string text = BrowserText(line);
      const size_t start = text.find_first_not_of(U' ');
      ASSERT_NE(start, std::u32string::npos);
      // Centred as the board shows it: the codes take no columns.
      const std::string want = "Play -> TW2002. Blue ground";
      EXPECT_EQ(Utf8(text.substr(start)), want);
      EXPECT_EQ(start, (80 - want.size()) / 2);
      size_t at = start;
      for (const Part& part : parts) {
        for (const char ch : std::string_view(part.text)) {
          SCOPED_TRACE("column " + std::to_string(at + 1));
          ASSERT_LT(at, line.size());
          EXPECT_EQ(line[at].glyph, static_cast<char32_t>(ch));
          EXPECT_EQ(line[at].back, part.back);
          if (ch != ' ') {
            EXPECT_EQ(line[at].fore, part.fore);
          }
          ++at;
        }
      }
    }
  }
}

}  // namespace
}  // namespace bbs
