// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/DailyPuzzle.h"

#include "game/PuzzleDraw.h"

namespace Game {
namespace {

// Turns a calendar date into the seven values of its puzzle, and converts dates to and from their
// ISO text. The date becomes a number, the number seeds a generator, and DrawPuzzle takes its
// integers from that generator, so equal dates give equal draws. Each draw builds its own stream,
// so no state passes from one call to the next.
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

// A digit character's value, or -1; compared explicitly (no locale, no UB for bytes >= 128).
int DigitValue(char c) { return c >= '0' && c <= '9' ? c - '0' : -1; }

// One character that is not a digit, a sign or space included, fails the whole text. The callers
// pass at most four digits, so the value cannot overflow.
std::optional<unsigned> ReadDigits(std::string_view text) {
  unsigned value = 0;
  for (const char c : text) {
    const int digit = DigitValue(c);
    if (digit < 0) return std::nullopt;
    value = value * 10 + static_cast<unsigned>(digit);
  }
  return value;
}

// Fills from the right, so that a short value keeps its leading zeros: 7 at width 2 gives "07".
void AppendDigits(std::string& out, unsigned value, int width) {
  std::string digits(static_cast<std::size_t>(width), '0');
  for (int i = width - 1; i >= 0; --i) {
    digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  out += digits;
}

}  // namespace

uint64_t SplitMix64::Next() {
  state_ += 0x9E3779B97F4A7C15ull;
  uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

int32_t DailyIntegers::Between(int32_t min, int32_t max) {
  // Subtracting in 64 bits keeps the full int32_t range from overflowing; 101 to 999 gives a span
  // of 899. min must not exceed max.
  const uint64_t span = static_cast<uint64_t>(int64_t{max} - int64_t{min}) + 1;
  return static_cast<int32_t>(int64_t{min} + static_cast<int64_t>(stream_.Next() % span));
}

uint64_t DailySeed(const Date& date) {
  return static_cast<uint64_t>(static_cast<int>(date.year())) * 10000 + unsigned(date.month()) * 100 +
         unsigned(date.day());
}

DrawnNumbers DailyDraw(const Date& date) {
  DailyIntegers integers(DailySeed(date));
  return DrawPuzzle(integers);
}

bool IsDailyDate(const Date& date) {
  const int year = static_cast<int>(date.year());
  return date.ok() && year >= kFirstYear && year <= kLastYear;
}

std::optional<Date> ParseIsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const std::optional<unsigned> year = ReadDigits(text.substr(0, 4));
  const std::optional<unsigned> month = ReadDigits(text.substr(5, 2));
  const std::optional<unsigned> day = ReadDigits(text.substr(8, 2));
  if (!year || !month || !day) return std::nullopt;
  const Date date{std::chrono::year(static_cast<int>(*year)), std::chrono::month(*month), std::chrono::day(*day)};
  // The form alone is not enough: "2026-02-30" and "0000-01-01" get this far and are refused here.
  if (!IsDailyDate(date)) return std::nullopt;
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
  // Counting in days carries over month and year ends: 2026-12-31 to 2027-01-01 is 1.
  return std::chrono::sys_days(later) - std::chrono::sys_days(earlier) == std::chrono::days(1);
}

}  // namespace Game
