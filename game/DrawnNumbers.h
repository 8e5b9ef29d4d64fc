// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>

namespace Game {

// The seven values of a game in button order: the six numbers at indexes 0 to 5,
// the target at index 6; -1 while not drawn.
using DrawnNumbers = std::array<int32_t, 7>;
using SixNumbers = std::array<int32_t, 6>;

inline constexpr int kTargetIndex = 6;
inline constexpr int kButtonCount = 7;

inline SixNumbers NumbersOf(const DrawnNumbers& drawn) {
  return {drawn[0], drawn[1], drawn[2], drawn[3], drawn[4], drawn[5]};
}

}  // namespace Game
