// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A best possible answer as the steps a player would work it out in: one operation
// on two numbers each, every operand a drawn number or the result of an earlier
// step, and each of those used once. The last step's result is the answer's value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/DrawnNumbers.h"

namespace Game {

struct SolutionStep {
  int32_t left = 0;
  char op = '+';  // '+', '-', '*' or '/'
  int32_t right = 0;
  int32_t result = 0;

  bool operator==(const SolutionStep&) const = default;
};

// The steps of a fully parenthesised answer as the exhaustive search prints it,
// "( ( 9-7 )*25 )" or a lone "100", innermost operations first and left before
// right. A lone number takes no step: the result is empty. Nothing when the text is
// not of that form, or an operation in it is not exact (a remainder, a division by
// zero) or leaves 32 bits.
std::optional<std::vector<SolutionStep>> SolutionSteps(std::string_view expression);

// The best possible answer to a draw, worked out: the exhaustive search's answer and
// its steps.
struct WorkedSolution {
  std::string expression;  // fully parenthesised; a lone number has none
  int32_t value = 0;
  int64_t distance = 0;  // |target - value|
  std::vector<SolutionStep> steps;  // none for a lone number

  bool operator==(const WorkedSolution&) const = default;
};

// Any six numbers from 0 to 2^31 - 1 and a target from 0 up; the draws of the game,
// the day's puzzle and the player's own draws all are.
WorkedSolution WorkOut(const DrawnNumbers& drawn);
// The same for a best answer already found (a game's result holds it): its steps.
WorkedSolution WorkOut(std::string expression, int32_t value, int32_t target);

// "9 - 7 = 2", as the player would type the operation.
std::string EnglishStep(const SolutionStep& step);

}  // namespace Game
