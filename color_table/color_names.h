// The text-mode colours in words, for a colour table that reaches its reader without colours.
#ifndef COLOR_TABLE_COLOR_NAMES_H_
#define COLOR_TABLE_COLOR_NAMES_H_

#include <string>

namespace bbs {

// The name of a text-mode colour 0 to 31: "blue", "light blue", and for 16 to 31 the colour 16
// lower with ", blinking" ("blue, blinking").
std::string ColorName(int color);

}  // namespace bbs

#endif  // COLOR_TABLE_COLOR_NAMES_H_
