/*
 * Splits the number at 16: the remainder picks the name and 16 or more adds the suffix, so 24
 * gives "dark grey, blinking".
 */
#include "color_table/color_names.h"

#include <string_view>

namespace bbs {
namespace {

constexpr int kSteadyColors = 16;
constexpr std::string_view kNames[kSteadyColors] = {
    "black",     "blue",          "green",     "cyan",       "red",         "magenta",
    "brown",     "light grey",    "dark grey", "light blue", "light green", "light cyan",
    "light red", "light magenta", "yellow",    "white",
};

}  // namespace

std::string ColorName(int color) {
  // The colour must not be negative, as % keeps the sign.
  std::string name(kNames[color % kSteadyColors]);
  if (color >= kSteadyColors) name += ", blinking";
  return name;
}

}  // namespace bbs
