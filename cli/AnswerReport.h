// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the best and solve commands share: reading the seven values of a puzzle from
// the command line, and printing an answer as lines or as one JSON object.

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "game/DrawnNumbers.h"

namespace Cli {

struct AnswerReport {
  std::string expression;
  int32_t value = 0;
  int32_t target = 0;
  int64_t distance = 0;
  // The genetic search's generations; none for the exhaustive search, which has none.
  std::optional<int64_t> generations;
  double elapsedMs = 0.0;
};

// N1..N6 TARGET: seven plain decimal integers, each from 0 to 2^31 - 1. On a bad
// argument, returns nothing and sets error to a one-line message.
std::optional<Game::DrawnNumbers> ParsePuzzle(const std::vector<std::string>& args, std::string& error);

// Milliseconds with three decimals.
std::string FormatMs(double ms);

// Lines "expression ...", "value ...", and so on; or one JSON object with the keys
// expression, value, target, distance, generations (when there are any) and elapsed_ms.
void PrintAnswer(std::ostream& out, const AnswerReport& report, bool json);

}  // namespace Cli
