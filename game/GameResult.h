// SPDX-FileCopyrightText: 2026 The Reckora developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "game/DrawnNumbers.h"
#include "parsing/ExpressionCheck.h"

namespace Game {

// What one game leaves to be judged: the player's final answer, the computer's best
// and the best possible one. Filled by the game thread at the end of the game.
struct GameResult {
  bool playerDrew = false;  // the player stopped this game's numbers
  bool valid = false;       // the player's final expression evaluated without error
  int32_t value = 0;        // its value; 0 when not valid
  int32_t reported = 0;     // the number typed as its value; 0 when not valid
  // Why the expression did not evaluate, as its input status line said (None when
  // valid, or when it failed in some other way).
  Parsing::InputProblem problem = Parsing::InputProblem::None;
  int64_t problemDetail = 0;  // the syntax error's position or the illegal number
  std::string cpuText;      // the computer's best expression in text form
  int32_t cpuValue = 0;
  int32_t target = 0;
  SixNumbers numbers{};       // the drawn numbers the answers were for
  std::u16string playerText;  // the player's final expression as typed, trimmed
  std::string bestText;       // the best possible answer (exhaustive search)
  int32_t bestValue = 0;      // and its value
  // From the countdown's start to the player's Done, or the whole time without one:
  // the player's time less what the countdown had left at Done, in whole seconds.
  int32_t secondsTaken = 0;

  // The player's expression's value, when it evaluated.
  std::optional<int32_t> Evaluated() const { return valid ? std::optional<int32_t>(value) : std::nullopt; }
  // The player typed an expression: an empty one is no answer, and so no distance, for
  // the statistics.
  bool Answered() const { return !playerText.empty(); }

  bool operator==(const GameResult&) const = default;
};

// The distance |a - b| (Parsing::Distance), capped at the largest 32-bit value.
int32_t Distance(int32_t a, int32_t b);

}  // namespace Game
