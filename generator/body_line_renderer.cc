#include "generator/body_line_renderer.h"

#include "common/color_code_table.h"

namespace bbs {
namespace {

// The two kinds of target: a string of its own, or the row in hand of a row block.
void Put(std::string& out, std::string_view piece) { out.append(piece); }
void Put(RowBlock& out, std::string_view piece) { out.Append(piece); }
void PutSpaces(std::string& out, size_t count) { out.append(count, ' '); }
void PutSpaces(RowBlock& out, size_t count) { out.AppendSpaces(count); }

// The caret codes of text: every "^" takes the character after it.
size_t CountCodes(std::string_view text) {
  size_t codes = 0;
  for (size_t i = text.find('^'); i != std::string_view::npos; i = text.find('^', i + 2)) {
    ++codes;
  }
  return codes;
}

// Both forms of left blanks + text + right blanks. The added spaces come first, so that each
// form is written in one pass from left to right.
template <typename Target>
void Render(const PlacedLine& line, std::string_view text_background, Target& ansi,
            Target& plain) {
  const std::string_view text = line.text;
  const size_t codes = CountCodes(text);
  PutSpaces(ansi, codes + line.left);
  PutSpaces(plain, codes + line.left);
  size_t right = line.right;
  for (size_t i = 0; i < text.size();) {
    size_t next = text.find('^', i);
    if (next == std::string_view::npos) next = text.size();
    // Runs between carets are copied whole.
    if (next > i) {
      Put(ansi, text.substr(i, next - i));
      Put(plain, text.substr(i, next - i));
    }
    if (next == text.size()) break;
    // A caret takes the character after it, or stands alone at the end of the line. A caret at
    // the end of the text takes the first blank after it, which no code begins with.
    if (next + 1 == text.size() && right > 0) --right;
    Put(ansi, TranslateColorCode(text.substr(next, 2)));
    // Even an unrecognised code puts the text background back, so a code changes only the
    // foreground of what follows.
    Put(ansi, "\x1B[");
    Put(ansi, text_background);
    Put(ansi, "m");
    i = next + 2;
  }
  PutSpaces(ansi, right + codes);
  PutSpaces(plain, right + codes);
}

}  // namespace

void RenderBodyLine(std::string_view line, std::string_view text_background, RenderedLine& out) {
  out.ansi.clear();
  out.plain.clear();
  Render(PlacedLine{0, line, 0}, text_background, out.ansi, out.plain);
}

RenderedLine RenderBodyLine(std::string_view line, std::string_view text_background) {
  RenderedLine out;
  RenderBodyLine(line, text_background, out);
  return out;
}

void RenderBodyLine(const PlacedLine& line, std::string_view text_background, RowBlock& ansi,
                    RowBlock& plain) {
  Render(line, text_background, ansi, plain);
}

}  // namespace bbs
