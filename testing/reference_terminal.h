// A terminal for tests that nobody here wrote: libvterm reads the bytes a console sends, so the
// painter and the consoles are checked against an independent reading of the escape sequences.
//
// Three libvterm instances take the same bytes:
// - a screen: the cells a terminal shows (glyph, width, foreground, background, blinking), the
//   cursor, its visibility and the bells;
// - a state without a screen, whose erase and scroll callbacks report every cell a terminal
//   would fill in the current background: under a background other than the terminal's own,
//   that cell shows right only on a terminal with back-colour-erase (tmux and screen have none),
//   so it is recorded as a fault;
// - a bare parser: every control byte but CR, LF and BEL, every escape that is not a CSI, every
//   string sequence and every CSI outside the few the consoles use is recorded as a fault, so
//   that no byte of the data reaches a terminal as a command.
#ifndef TESTING_REFERENCE_TERMINAL_H_
#define TESTING_REFERENCE_TERMINAL_H_

extern "C" {
#include <vterm.h>
}

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "screen/screen_grid.h"
#include "terminal/terminal_painter.h"
#include "text/cp437.h"

namespace bbs {

struct ReferenceCell {
  char32_t glyph = U' ';
  int width = 1;
  TerminalColors colors;
};

class ReferenceTerminal {
 public:
  explicit ReferenceTerminal(int rows = kScreenRows, int columns = kScreenColumns)
      : parts_(std::make_unique<Parts>(rows, columns)) {}

  void Feed(std::string_view bytes) {
    vterm_input_write(parts_->screenVt.get(), bytes.data(), bytes.size());
    vterm_input_write(parts_->stateVt.get(), bytes.data(), bytes.size());
    vterm_input_write(parts_->parserVt.get(), bytes.data(), bytes.size());
    vterm_screen_flush_damage(parts_->screen);
  }

  ReferenceCell at(int row, int column) const {
    VTermScreenCell cell;
    vterm_screen_get_cell(parts_->screen, VTermPos{row - 1, column - 1}, &cell);
    ReferenceCell out;
    // A cell nothing was written to holds no character: it shows as a blank.
    out.glyph = cell.chars[0] == 0 ? U' ' : static_cast<char32_t>(cell.chars[0]);
    out.width = cell.width;
    out.colors.fore = TextModeColor(cell.fg, /*foreground=*/true);
    out.colors.back = TextModeColor(cell.bg, /*foreground=*/false);
    out.colors.blink = cell.attrs.blink;
    return out;
  }

  int cursorRow() const { return CursorPosition().row + 1; }
  int cursorColumn() const { return CursorPosition().col + 1; }
  bool cursorVisible() const { return parts_->cursorVisible; }
  int bells() const { return parts_->bells; }
  const std::vector<std::string>& faults() const { return parts_->faults; }

  // The colours the terminal writes in now.
  TerminalColors colors() const {
    VTermState* state = vterm_obtain_state(parts_->screenVt.get());
    VTermValue fore, back, blink;
    vterm_state_get_penattr(state, VTERM_ATTR_FOREGROUND, &fore);
    vterm_state_get_penattr(state, VTERM_ATTR_BACKGROUND, &back);
    vterm_state_get_penattr(state, VTERM_ATTR_BLINK, &blink);
    return TerminalColors{TextModeColor(fore.color, true), TextModeColor(back.color, false),
                          blink.boolean != 0};
  }

  // The cells, over the part of the grid that fits, that do not show what the grid holds: the
  // same glyph, one cell wide, in the same background, and for a glyph that is not a blank the
  // same foreground and blinking too (a blank shows no foreground).
  std::vector<std::string> DifferencesFrom(const ScreenGrid& grid) const {
    std::vector<std::string> out;
    for (int r = 1; r <= std::min(parts_->rows, kScreenRows); ++r) {
      for (int c = 1; c <= std::min(parts_->columns, kScreenColumns); ++c) {
        const Cell& want = grid.at(r, c);
        ReferenceCell wanted{Cp437Glyph(want.ch), 1, CellColors(want)};
        ReferenceCell got = at(r, c);
        bool same =
            got.glyph == wanted.glyph && got.width == 1 && got.colors.back == wanted.colors.back &&
            (wanted.glyph == U' ' ||
             (got.colors.fore == wanted.colors.fore && got.colors.blink == wanted.colors.blink));
        if (!same) {
          out.push_back("cell " + std::to_string(r) + "," + std::to_string(c) + ": shows " +
                        Describe(got) + ", the grid holds " + Describe(wanted));
        }
      }
    }
    return out;
  }

 private:
  struct VTermFree {
    void operator()(VTerm* vt) const { vterm_free(vt); }
  };
  using VTermPtr = std::unique_ptr<VTerm, VTermFree>;

  // Kept on the heap: libvterm's callbacks hold its address.
  struct Parts {
    Parts(int r, int c)
        : rows(r),
          columns(c),
          screenVt(vterm_new(r, c)),
          stateVt(vterm_new(r, c)),
          parserVt(vterm_new(r, c)) {
      for (VTerm* vt : {screenVt.get(), stateVt.get(), parserVt.get()}) vterm_set_utf8(vt, 1);

      screen = vterm_obtain_screen(screenVt.get());
      static const VTermScreenCallbacks screen_callbacks = {
          .damage = nullptr,
          .moverect = nullptr,
          .movecursor = nullptr,
          .settermprop = &Parts::SetTermProp,
          .bell = &Parts::Bell,
          .resize = nullptr,
          .sb_pushline = nullptr,
          .sb_popline = nullptr,
      };
      vterm_screen_set_callbacks(screen, &screen_callbacks, this);
      vterm_screen_reset(screen, 1);

      state = vterm_obtain_state(stateVt.get());
      static const VTermStateCallbacks state_callbacks = {
          .putglyph = nullptr,
          .movecursor = nullptr,
          .scrollrect = &Parts::ScrollRect,
          .moverect = nullptr,
          .erase = &Parts::Erase,
          .initpen = nullptr,
          .setpenattr = nullptr,
          .settermprop = nullptr,
          .bell = nullptr,
          .resize = nullptr,
          .setlineinfo = nullptr,
      };
      vterm_state_set_callbacks(state, &state_callbacks, this);
      vterm_state_reset(state, 1);

      static const VTermParserCallbacks parser_callbacks = {
          .text = &Parts::Text,
          .control = &Parts::Control,
          .escape = &Parts::Escape,
          .csi = &Parts::Csi,
          .osc = &Parts::Osc,
          .dcs = &Parts::Dcs,
          .resize = nullptr,
      };
      vterm_parser_set_callbacks(parserVt.get(), &parser_callbacks, this);
    }

    static Parts& Of(void* user) { return *static_cast<Parts*>(user); }

    static int SetTermProp(VTermProp prop, VTermValue* value, void* user) {
      if (prop == VTERM_PROP_CURSORVISIBLE) Of(user).cursorVisible = value->boolean != 0;
      return 1;
    }
    static int Bell(void* user) {
      ++Of(user).bells;
      return 1;
    }

    // Cells filled in the current background: by an erase, or by a scroll bringing in a row.
    void FilledInPen(const char* how, VTermRect rect) {
      VTermValue back;
      vterm_state_get_penattr(state, VTERM_ATTR_BACKGROUND, &back);
      if (VTERM_COLOR_IS_DEFAULT_BG(&back.color)) return;
      faults.push_back(std::string(how) + " in a coloured background at row " +
                       std::to_string(rect.start_row + 1) + ", columns " +
                       std::to_string(rect.start_col + 1) + " to " + std::to_string(rect.end_col));
    }
    static int Erase(VTermRect rect, int, void* user) {
      Of(user).FilledInPen("erase", rect);
      return 1;
    }
    static int ScrollRect(VTermRect rect, int, int, void* user) {
      Of(user).FilledInPen("scroll", rect);
      return 1;  // nothing to move: this instance keeps no cells
    }

    // libvterm hands over the rest of the input: the text runs up to the next control byte.
    static int Text(const char* bytes, size_t length, void* user) {
      size_t n = 0;
      for (; n < length; ++n) {
        unsigned char b = static_cast<unsigned char>(bytes[n]);
        if (b < 0x20) break;
        if (b == 0x7f) Of(user).faults.push_back("control byte 127");
      }
      return static_cast<int>(n);
    }
    static int Control(unsigned char control, void* user) {
      if (control != '\r' && control != '\n' && control != '\a')
        Of(user).faults.push_back("control byte " + std::to_string(control));
      return 1;
    }
    static int Escape(const char* bytes, size_t length, void* user) {
      Of(user).faults.push_back("escape ESC " + std::string(bytes, length));
      return 1;
    }
    static int Osc(const char*, size_t, void* user) {
      Of(user).faults.push_back("OSC string");
      return 1;
    }
    static int Dcs(const char*, size_t, void* user) {
      Of(user).faults.push_back("DCS string");
      return 1;
    }
    // The consoles place and step the cursor (H, C), clear the screen (2J), set colours (m) and
    // show or hide the cursor (?25h, ?25l); nothing else.
    static int Csi(const char* leader, const long args[], int count, const char* intermediate,
                   char command, void* user) {
      std::string lead = leader ? leader : "";
      std::string between = intermediate ? intermediate : "";
      bool known = false;
      if (between.empty()) {
        if (lead.empty()) {
          known = command == 'H' || command == 'C' || command == 'm' ||
                  (command == 'J' && count == 1 && CSI_ARG(args[0]) == 2);
        } else if (lead == "?") {
          known = (command == 'h' || command == 'l') && count == 1 && CSI_ARG(args[0]) == 25;
        }
      }
      if (!known) {
        std::string text = "sequence CSI " + lead;
        for (int k = 0; k < count; ++k) {
          if (k > 0) text += ';';
          if (!CSI_ARG_IS_MISSING(args[k])) text += std::to_string(CSI_ARG(args[k]));
        }
        Of(user).faults.push_back(text + between + command);
      }
      return 1;
    }

    int rows;
    int columns;
    VTermPtr screenVt;
    VTermPtr stateVt;
    VTermPtr parserVt;
    VTermScreen* screen = nullptr;
    VTermState* state = nullptr;
    bool cursorVisible = true;
    int bells = 0;
    std::vector<std::string> faults;
  };

  VTermPos CursorPosition() const {
    VTermPos pos;
    vterm_state_get_cursorpos(vterm_obtain_state(parts_->screenVt.get()), &pos);
    return pos;
  }

  // libvterm's palette index (SGR 30-37 and 40-47 give 0 to 7, 90-97 give 8 to 15) as a
  // text-mode colour; kTerminalDefault for the terminal's own colour, -2 for any other.
  static int TextModeColor(const VTermColor& color, bool foreground) {
    if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&color) : VTERM_COLOR_IS_DEFAULT_BG(&color))
      return kTerminalDefault;
    if (!VTERM_COLOR_IS_INDEXED(&color) || color.indexed.idx > 15) return -2;
    static constexpr int kTextMode[8] = {0, 4, 2, 6, 1, 5, 3, 7};  // ANSI order to text mode
    int index = color.indexed.idx;
    return (index & 8) + kTextMode[index & 7];
  }

  static std::string Describe(const ReferenceCell& cell) {
    char text[80];
    std::snprintf(text, sizeof text, "U+%04X%s fore %d back %d%s",
                  static_cast<unsigned>(cell.glyph), cell.width == 1 ? "" : " wide",
                  cell.colors.fore, cell.colors.back, cell.colors.blink ? " blinking" : "");
    return text;
  }

  std::unique_ptr<Parts> parts_;
};

}  // namespace bbs

#endif  // TESTING_REFERENCE_TERMINAL_H_
