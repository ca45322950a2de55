// Screens written out by hand for the generator's tests, and their comparison with the grid.
#ifndef GENERATOR_RUN_TESTS_SCREEN_EXPECTATION_H_
#define GENERATOR_RUN_TESTS_SCREEN_EXPECTATION_H_

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "screen/screen_grid.h"
#include "text/cp437.h"

namespace bbs {

// The CP437 byte of one UTF-8 glyph.
inline uint8_t Glyph(std::string_view utf8) {
  return static_cast<uint8_t>(Utf8ToCp437(utf8).at(0));
}

class ExpectedScreen {
 public:
  ExpectedScreen() { grid_.Fill(Cell{' ', 7, 0}); }

  // The UTF-8 text's glyphs from (row, column) on, one cell each.
  ExpectedScreen& Put(int row, int column, std::string_view utf8, int fore, int back) {
    for (char ch : Utf8ToCp437(utf8)) {
      grid_.at(row, column++) =
          Cell{static_cast<uint8_t>(ch), static_cast<uint8_t>(fore), static_cast<uint8_t>(back)};
    }
    return *this;
  }
  // count blanks on back.
  ExpectedScreen& Blanks(int row, int column, int count, int back) {
    for (int i = 0; i < count; ++i)
      grid_.at(row, column + i) = Cell{' ', 7, static_cast<uint8_t>(back)};
    return *this;
  }
  const ScreenGrid& grid() const { return grid_; }

 private:
  ScreenGrid grid_;
};

// Character and background of every cell, and the foreground of every cell that is not blank
// (the colour of a blank never shows). Cells for which skip is true are not compared.
inline ::testing::AssertionResult ScreenMatches(
    const ScreenGrid& actual, const ExpectedScreen& expected,
    const std::function<bool(int, int)>& skip = [](int, int) { return false; }) {
  std::string report;
  int mismatches = 0;
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      if (skip(row, column)) continue;
      const Cell& a = actual.at(row, column);
      const Cell& e = expected.grid().at(row, column);
      const bool same = a.ch == e.ch && a.back == e.back && (e.ch == ' ' || a.fore == e.fore);
      if (same) continue;
      if (++mismatches <= 12) {
        report += "\n  (" + std::to_string(row) + "," + std::to_string(column) + ") is '" +
                  Cp437ToUtf8(std::string(1, static_cast<char>(a.ch))) + "' " +
                  std::to_string(a.fore) + " on " + std::to_string(a.back) + ", expected '" +
                  Cp437ToUtf8(std::string(1, static_cast<char>(e.ch))) + "' " +
                  std::to_string(e.fore) + " on " + std::to_string(e.back);
      }
    }
  }
  if (mismatches == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << mismatches << " cells differ:" << report;
}

}  // namespace bbs

#endif  // GENERATOR_RUN_TESTS_SCREEN_EXPECTATION_H_
