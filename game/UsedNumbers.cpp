// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/UsedNumbers.h"

#include <cstddef>
#include <map>

#include "parsing/ExpressionCheck.h"

namespace Game {

UsedNumbers MarkUsedNumbers(std::u16string_view text, const SixNumbers& numbers) {
  std::map<int32_t, int32_t> uses;
  UsedNumbers marks;
  marks.status = InputMessage(Parsing::CheckText(text, numbers, uses));
  for (std::size_t slot = 0; slot < numbers.size(); ++slot) {
    const auto left = uses.find(numbers[slot]);
    if (left == uses.end() || left->second <= 0) continue;
    marks.used[slot] = true;
    // Each marked button takes one use away: with 7 drawn twice and typed once, the first slot
    // lowers the count from 1 to 0 and the second stays unmarked.
    --left->second;
  }
  return marks;
}

}  // namespace Game
