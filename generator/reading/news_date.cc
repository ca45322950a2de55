/*
 * Reads a day written in ten characters, in either of two layouts, and yields it only if the
 * calendar has it. Each parser checks length and separators, then passes its digit groups to
 * RealDay as year, month and day, whatever their order in the text. A group with a non-digit
 * arrives empty and empties the result.
 */
#include "generator/reading/news_date.h"

#include <cstddef>

namespace bbs {
namespace {

// The value of exactly count digits at text[at], or none.
std::optional<int> Digits(std::string_view text, size_t at, size_t count) {
  // No bounds are checked here; the callers have made sure of ten characters.
  int value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

std::optional<CalendarDate> RealDay(std::optional<int> year, std::optional<int> month,
                                    std::optional<int> day) {
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1) return std::nullopt;
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The month is known to be 1 to 12 by now, so the index holds. For 29.02.2023 last is 28 and the
  // day is refused; for 2024 it is 29.
  const int last = kDays[*month - 1] + (*month == 2 && IsLeapYear(*year) ? 1 : 0);
  if (*day > last) return std::nullopt;
  return CalendarDate{*year, *month, *day};
}

}  // namespace

std::optional<CalendarDate> ParseIsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  return RealDay(Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2));
}

std::optional<CalendarDate> ParseDottedDate(std::string_view text) {
  if (text.size() != 10 || text[2] != '.' || text[5] != '.') return std::nullopt;
  return RealDay(Digits(text, 6, 4), Digits(text, 3, 2), Digits(text, 0, 2));
}

std::optional<CalendarDate> ParseNewsDate(std::string_view text) {
  // No text fits both forms, since the fifth character is "-" in one and a digit in the other.
  if (auto date = ParseIsoDate(text)) return date;
  return ParseDottedDate(text);
}

}  // namespace bbs
