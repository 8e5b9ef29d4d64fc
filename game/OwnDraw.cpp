// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/OwnDraw.h"

#include <charconv>
#include <cstddef>
#include <limits>

namespace Game {
namespace {

// Turns typed text into a draw or the first problem in it. A comma-separated list is split into
// pieces and handed to the check for separate texts, which trims and reads each one, tests its
// range, and then does the same for the target. Values that are already integers enter at the
// range check alone. Problems count the six numbers from 1, while the array index starts at 0.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// A whole number, saturated at the ends of 32 bits (so that one too large to read is
// out of range), or nothing.
std::optional<int32_t> ReadWhole(std::string_view text) {
  text = Trimmed(text);
  if (text.empty()) return std::nullopt;
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // This comes before the error test because an overflowing number still consumes all its digits
  // and passes, whereas "5x" stops at the x, and "+5" or a lone "-" stops at the start.
  if (stop != end) return std::nullopt;
  const bool negative = text.front() == '-';
  if (error == std::errc::result_out_of_range) {
    return negative ? std::numeric_limits<int32_t>::min() : std::numeric_limits<int32_t>::max();
  }
  if (error != std::errc()) return std::nullopt;
  // 3000000000 fits in 64 bits but not in 32; clamping keeps the narrowing cast below from
  // changing it into some other value.
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

OwnDrawCheck Bad(OwnDrawProblemKind kind, int32_t number) {
  OwnDrawCheck check;
  check.drawn.fill(-1);
  check.problem = OwnDrawProblem{kind, number};
  return check;
}

}  // namespace

std::optional<OwnDrawProblem> OwnDrawProblemOf(const SixNumbers& numbers, int32_t target) {
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    if (numbers[i] < kOwnNumberMin || numbers[i] > kOwnNumberMax) {
      return OwnDrawProblem{OwnDrawProblemKind::NumberOutOfRange, static_cast<int32_t>(i + 1)};
    }
  }
  if (target < kOwnTargetMin || target > kOwnTargetMax) return OwnDrawProblem{OwnDrawProblemKind::TargetOutOfRange, 0};
  return std::nullopt;
}

OwnDrawCheck CheckOwnDraw(const std::vector<std::string_view>& numbers, std::string_view target) {
  SixNumbers values{};
  if (numbers.size() != values.size()) {
    return Bad(OwnDrawProblemKind::NumberCount, static_cast<int32_t>(numbers.size()));
  }
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::optional<int32_t> value = ReadWhole(numbers[i]);
    const auto which = static_cast<int32_t>(i + 1);
    if (!value) return Bad(OwnDrawProblemKind::NumberNotWhole, which);
    // Tested here as well as in OwnDrawProblemOf() so that the leftmost problem wins: with 0 first
    // and "x" second, number 1 is reported as out of range.
    if (*value < kOwnNumberMin || *value > kOwnNumberMax) return Bad(OwnDrawProblemKind::NumberOutOfRange, which);
    values[i] = *value;
  }
  const std::optional<int32_t> goal = ReadWhole(target);
  if (!goal) return Bad(OwnDrawProblemKind::TargetNotWhole, 0);
  // The six numbers have passed by now, so only the target can fail here.
  if (const std::optional<OwnDrawProblem> problem = OwnDrawProblemOf(values, *goal)) {
    return Bad(problem->kind, problem->number);
  }
  OwnDrawCheck check;
  for (std::size_t i = 0; i < values.size(); ++i) check.drawn[i] = values[i];
  check.drawn[kTargetIndex] = *goal;
  return check;
}

OwnDrawCheck CheckOwnDraw(std::string_view numberList, std::string_view target) {
  std::vector<std::string_view> numbers;
  // A blank list counts as no numbers, not as one empty number.
  if (!Trimmed(numberList).empty()) {
    for (std::size_t start = 0;;) {
      const std::size_t comma = numberList.find(',', start);
      // Empty pieces are kept: "1,,3,4,5,6" reports number 2 as not whole, and a comma after the
      // sixth number makes a count of 7.
      numbers.push_back(numberList.substr(start, comma == std::string_view::npos ? comma : comma - start));
      if (comma == std::string_view::npos) break;
      start = comma + 1;
    }
  }
  return CheckOwnDraw(numbers, target);
}

}  // namespace Game
