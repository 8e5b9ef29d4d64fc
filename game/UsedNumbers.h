// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of the six drawn numbers an expression uses, for the marks on the number
// buttons while the player types. Decided from the evaluator's own reading of the
// text: each use of a number marks one button showing it, from left to right, so
// that with two 7s drawn "7+7" marks both and "7" the first. A text that stops at an
// error marks the uses read up to it; a number used more often than it was drawn
// marks every button showing it, and the status line says it is an illegal number.

#include <array>
#include <string_view>

#include "game/DrawnNumbers.h"
#include "game/Message.h"

namespace Game {

struct UsedNumbers {
  std::array<bool, 6> used{};  // per button 0..5
  Message status;              // the input status line of the text, as the input panel shows it

  bool operator==(const UsedNumbers&) const = default;
};

UsedNumbers MarkUsedNumbers(std::u16string_view text, const SixNumbers& numbers);

}  // namespace Game
