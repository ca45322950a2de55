#include "generator/body_line_renderer.h"

#include "common/color_code_table.h"

namespace bbs {
namespace {

// Puts count spaces at each end of text, in place.
void PadBothEnds(std::string& text, size_t count) {
  if (count == 0) return;
  text.insert(0, count, ' ');
  text.append(count, ' ');
}

}  // namespace

void RenderBodyLine(std::string_view line, std::string_view text_background, RenderedLine& out) {
  std::string& ansi = out.ansi;
  std::string& plain = out.plain;
  ansi.clear();
  plain.clear();
  size_t codes = 0;
  const size_t length = line.size();
  for (size_t i = 0; i < length;) {
    if (line[i] != '^') {
      // Runs between carets are copied whole.
      size_t next = line.find('^', i);
      if (next == std::string_view::npos) next = length;
      ansi.append(line.substr(i, next - i));
      plain.append(line.substr(i, next - i));
      i = next;
      continue;
    }
    // A caret takes the character after it, or stands alone at the end of the line.
    const std::string_view code = line.substr(i, 2);
    ansi.append(TranslateColorCode(code));
    // Even an unrecognised code puts the text background back, so a code changes only the
    // foreground of what follows.
    ansi.append("\x1B[");
    ansi.append(text_background);
    ansi.push_back('m');
    ++codes;
    i += 2;
  }
  PadBothEnds(ansi, codes);
  PadBothEnds(plain, codes);
}

RenderedLine RenderBodyLine(std::string_view line, std::string_view text_background) {
  RenderedLine out;
  RenderBodyLine(line, text_background, out);
  return out;
}

}  // namespace bbs
