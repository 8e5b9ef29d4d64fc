// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The check of a worked solution that several suites make: every step takes two
// numbers still at hand (drawn, or an earlier step's result, each used once), is
// exact and never below zero, and the last one reaches the best value.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/SolutionSteps.h"

namespace GameTesting {

// Checks the steps of one answer against the numbers: returns what is wrong, or "".
inline std::string CheckSteps(const std::vector<Game::SolutionStep>& steps, const std::array<int32_t, 6>& numbers,
                              int32_t bestValue) {
  std::vector<int64_t> available(numbers.begin(), numbers.end());
  const auto take = [&](int64_t value) {
    const auto found = std::find(available.begin(), available.end(), value);
    if (found == available.end()) return false;
    available.erase(found);
    return true;
  };
  for (const Game::SolutionStep& step : steps) {
    if (!take(step.left)) return "operand " + std::to_string(step.left) + " not at hand";
    if (!take(step.right)) return "operand " + std::to_string(step.right) + " not at hand";
    int64_t result = 0;
    switch (step.op) {
      case '+':
        result = int64_t{step.left} + step.right;
        break;
      case '-':
        result = int64_t{step.left} - step.right;
        break;
      case '*':
        result = int64_t{step.left} * step.right;
        break;
      case '/':
        if (step.right == 0 || step.left % step.right != 0) return "a division that is not exact";
        result = step.left / step.right;
        break;
      default:
        return "an unknown operator";
    }
    if (result != step.result) return "a wrong result";
    if (result < 0) return "a negative intermediate value";
    available.push_back(result);
  }
  if (steps.empty()) {
    // A lone number: the best value is one of the drawn numbers.
    if (!take(bestValue)) return "a lone answer that is not a drawn number";
  } else if (steps.back().result != bestValue) {
    return "the last step does not reach the best value";
  }
  return "";
}

}  // namespace GameTesting
