// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's own draw: six numbers, each from 1 to 100, and a target from 100 to
// 999, typed in (a dialog's fields, or a comma-separated list on the command line).
// The check says what is wrong with a bad entry as a typed problem, which the window
// and the command line word; it looks at the numbers first, left to right, then at
// the target, and names the first problem it finds.
//
// A whole number is written in decimal digits, with an optional minus sign and with
// blanks (spaces, tabs) around it; "+5", "5.0" and "5x" are not. A whole number too
// large to read is out of range like any other.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/DrawnNumbers.h"

namespace Game {

inline constexpr int32_t kOwnNumberMin = 1;
inline constexpr int32_t kOwnNumberMax = 100;
inline constexpr int32_t kOwnTargetMin = 100;
inline constexpr int32_t kOwnTargetMax = 999;

enum class OwnDrawProblemKind {
  NumberCount,       // not six numbers; `number` is how many were given
  NumberNotWhole,    // number `number` (1 to 6) is empty or not a whole number
  NumberOutOfRange,  // number `number` (1 to 6) is not from 1 to 100
  TargetNotWhole,    // the target is empty or not a whole number
  TargetOutOfRange,  // the target is not from 100 to 999
};

struct OwnDrawProblem {
  OwnDrawProblemKind kind = OwnDrawProblemKind::NumberCount;
  int32_t number = 0;  // the count, or which of the six numbers; 0 for the target

  bool operator==(const OwnDrawProblem&) const = default;
};

// The draw in button order (the six numbers, then the target), or what is wrong.
struct OwnDrawCheck {
  DrawnNumbers drawn{};  // all -1 unless the entry is good
  std::optional<OwnDrawProblem> problem;

  bool Good() const { return !problem; }
  bool operator==(const OwnDrawCheck&) const = default;
};

// Six values and a target, as a dialog's number fields give them.
std::optional<OwnDrawProblem> OwnDrawProblemOf(const SixNumbers& numbers, int32_t target);
// Typed texts: one per number (six are expected) and the target's.
OwnDrawCheck CheckOwnDraw(const std::vector<std::string_view>& numbers, std::string_view target);
// The command line's form: the numbers separated by commas ("25,50,75,100,3,6").
OwnDrawCheck CheckOwnDraw(std::string_view numberList, std::string_view target);

}  // namespace Game
