// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Date.h"

#include <cstddef>

namespace Game {
namespace {

// Converts dates to and from their ten-character text and does day arithmetic on them. Parsing
// checks the shape, then the digits, then the calendar, while formatting and arithmetic do not
// check their dates and rely on the caller for valid ones.
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

// A digit character's value, or -1; compared explicitly (no locale, no UB for bytes >= 128).
int DigitValue(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

std::optional<unsigned> ReadDigits(std::string_view text) {
  unsigned value = 0;
  for (const char c : text) {
    const int digit = DigitValue(c);
    if (digit < 0) return std::nullopt;
    value = value * 10 + static_cast<unsigned>(digit);
  }
  return value;
}

// Fills from the right, so a short value keeps its leading zeros: 7 at width 2 gives "07". Digits
// beyond the width would be dropped.
void AppendDigits(std::string& out, unsigned value, int width) {
  std::string digits(static_cast<std::size_t>(width), '0');
  for (int i = width - 1; i >= 0; --i) {
    digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  out += digits;
}

}  // namespace

bool IsSupportedDate(const Date& date) {
  const int year = static_cast<int>(date.year());
  return date.ok() && year >= kFirstYear && year <= kLastYear;
}

std::optional<Date> ParseIsoDate(std::string_view text) {
  // The size is tested first, which keeps the two indexes and the substr calls below in range.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::optional<unsigned> year = ReadDigits(text.substr(0, 4));
  const std::optional<unsigned> month = ReadDigits(text.substr(5, 2));
  const std::optional<unsigned> day = ReadDigits(text.substr(8, 2));
  if (!year || !month || !day) return std::nullopt;
  const Date date{std::chrono::year(static_cast<int>(*year)), std::chrono::month(*month), std::chrono::day(*day)};
  // Digits alone may still name no day: 2026-02-30 fails the calendar check, 0000-01-01 the year
  // range.
  if (!IsSupportedDate(date)) return std::nullopt;
  return date;
}

std::string IsoDate(const Date& date) {
  std::string text;
  AppendDigits(text, static_cast<unsigned>(static_cast<int>(date.year())), 4);
  text += '-';
  AppendDigits(text, unsigned(date.month()), 2);
  text += '-';
  AppendDigits(text, unsigned(date.day()), 2);
  return text;
}

bool IsNextDay(const Date& earlier, const Date& later) {
  // Counting in sys_days crosses month and year ends: 2026-12-31 and 2027-01-01 differ by one day.
  return std::chrono::sys_days(later) - std::chrono::sys_days(earlier) == std::chrono::days(1);
}

Date AddDays(const Date& date, int days) { return Date{std::chrono::sys_days(date) + std::chrono::days(days)}; }

}  // namespace Game
