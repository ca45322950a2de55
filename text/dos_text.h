// Upper case as DOS means it: only the letters a to z change; CP437 letters beyond ASCII keep
// their case, as the programs compare and store names and options.
#ifndef TEXT_DOS_TEXT_H_
#define TEXT_DOS_TEXT_H_

#include <string>
#include <string_view>

namespace bbs {

constexpr char DosUpper(char ch) {
  return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
}

inline std::string DosUpperCase(std::string_view text) {
  std::string upper(text);
  for (char& ch : upper) ch = DosUpper(ch);
  return upper;
}

}  // namespace bbs

#endif  // TEXT_DOS_TEXT_H_
