// Row pieces that several bulletin layouts build the same way: fields of an exact width, runs of
// one glyph, the colour sequences the layouts put together from single configuration values.
#ifndef GENERATOR_LAYOUTS_LAYOUT_PIECES_H_
#define GENERATOR_LAYOUTS_LAYOUT_PIECES_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "generator/output/board_profile.h"
#include "generator/output/sgr.h"
#include "generator/reading/field_width.h"

namespace bbs {

// Ends most frame and body rows: light grey on black, so that a caller's screen is left as found.
inline constexpr std::string_view kRowReset = "\x1B[0;0;37m";
// The same colours in a shorter sequence: the continuous form's body rows and the closing
// prompts of /1 and /3 end with it.
inline constexpr std::string_view kShortRowReset = "\x1B[0;37m";
// The bright red lead-in of the closing prompt.
inline constexpr std::string_view kRedPromptLeadIn = "\x1B[1;31;40m";
// The same red with every other attribute reset first, for a board that may draw its own pause,
// in its own colours, just before the prompt.
inline constexpr std::string_view kWholeRedPromptLeadIn = "\x1B[0;1;31;40m";
inline std::string_view RedPromptLeadIn(const BoardProfile& board) {
  return board.RowsSetOwnColours() ? kWholeRedPromptLeadIn : kRedPromptLeadIn;
}

// The titles after the first are cut to this before they are centred in the field.
inline constexpr size_t kLaterTitleCut = 62;

// The first n characters of text (all of it when shorter).
std::string_view CutTo(std::string_view text, size_t n);

// count copies of a CP437 text, usually one glyph; nothing for a count below 1.
std::string Repeated(std::string_view glyph, int count);

// The CP437 form of one glyph written in UTF-8, repeated count times.
std::string GlyphRun(std::string_view utf8_glyph, int count);

}  // namespace bbs

#endif  // GENERATOR_LAYOUTS_LAYOUT_PIECES_H_
